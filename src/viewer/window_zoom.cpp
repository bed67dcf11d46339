// The window zoom: two corners picked with the cursor, shown first as a dotted
// crosshair and then as a rubber rectangle, both in exclusive-or mode.
#include <utility>

#include "base/cp866.h"
#include "device/device_table.h"
#include "ui/prompt.h"
#include "viewer/app_hooks.h"
#include "viewer/cursor.h"
#include "viewer/navigation.h"
#include "viewer/view_state.h"

namespace {

void BeginDottedXor() {
    Device.SetWriteMode(1);
    Device.SetColor(15);
    Device.SetLineStyle(4, kDottedPattern, 1);
}

void EndDottedXor() {
    Device.SetWriteMode(0);
    Device.SetLineStyle(0, 0, 1);
}

// Full-window crosshair through the point; remembers its pixel as the first corner.
void DrawCornerCrosshair(float a, float b, float c) {
    int16_t px, py;
    PlaneToPixel(a, b, c, px, py);
    BeginDottedXor();
    Device.Line(0, py, DrawingWindow.windowWidth, py);
    Device.Line(px, 0, px, DrawingWindow.windowHeight);
    EndDottedXor();
    View.zoomCorner[0] = px;
    View.zoomCorner[1] = py;
}

// Rectangle from the first corner to the point.
void DrawRubberRectangle(float a, float b, float c) {
    int16_t px, py;
    PlaneToPixel(a, b, c, px, py);
    const int16_t zx = View.zoomCorner[0], zy = View.zoomCorner[1];
    BeginDottedXor();
    Device.Line(zx, zy, zx, py);
    Device.Line(zx, zy, px, zy);
    Device.Line(zx, py, px, py);
    Device.Line(px, zy, px, py);
    EndDottedXor();
}

void PickCorner(const char* prompt, Key& key, float& u, float& v) {
    float x, y, z;
    ShowPrompt(0, prompt);
    CursorLoop(key, x, y, z);
    WorldToView(x, y, z, u, v);
}

}  // namespace

void WindowZoom(float& umin, float& vmin, float& umax, float& vmax, Key& key) {
    key = KeyBlank;
    void (*const savedMark)(float, float, float) = Hooks.CursorMarkHook;
    Hooks.CursorMarkHook = DrawCornerCrosshair;
    PickCorner("Окно. Укажите угол"_cp, key, umin, vmin);
    if (IsLeaveKey(key)) {
        Hooks.CursorMarkHook = savedMark;
        return;
    }
    Hooks.CursorMarkHook = DrawRubberRectangle;
    key = 'Z';
    PickCorner("Окно. Укажите другой угол"_cp, key, umax, vmax);
    if (umin > umax) std::swap(umin, umax);
    if (vmin > vmax) std::swap(vmin, vmax);
    Hooks.CursorMarkHook = savedMark;
}
