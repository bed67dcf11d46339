// The exclusive-or overlay drawn over the picture after every redraw: the axis sign,
// the grid and the working-plane frame. Drawing any of them twice removes it.
#include "device/device_table.h"
#include "ui/text.h"
#include "viewer/grid.h"
#include "viewer/navigation.h"
#include "viewer/view_state.h"

namespace {

// Pixel of a world point relative to the projected origin, moved to (x0, y0).
void SignPoint(float x, float y, float z, int16_t x0, int16_t y0, int16_t& px, int16_t& py) {
    int16_t ox, oy;
    WorldToPixel(0, 0, 0, ox, oy);
    WorldToPixel(x, y, z, px, py);
    px = static_cast<int16_t>(px - ox + x0);
    py = static_cast<int16_t>(py - oy + y0);
}

}  // namespace

void DrawAxisSign(int16_t x0, int16_t y0, float length) {
    static const char* const labels[3] = {"X", "Y", "Z"};
    Device.SetWriteMode(1);
    Device.SetColor(15);
    for (int axis = 0; axis < 3; ++axis) {
        float e[3] = {0, 0, 0};
        e[axis] = length;
        int16_t px, py, qx, qy;
        SignPoint(e[0], e[1], e[2], x0, y0, px, py);
        Device.MoveTo(x0, y0);
        Device.LineTo(px, py);
        SignPoint(1.25f * e[0], 1.25f * e[1], 1.25f * e[2], x0, y0, qx, qy);
        DrawTextAt(labels[axis], qx - 2, qy + 3, 7, 7);
    }
    Device.SetWriteMode(0);
}

void DrawPlaneFrame() {
    const float f = DrawingWindow.windowWidth * View.scaleX / 8;
    const float g = 0.707f * f;
    const float corners[5][2] = {{f, g}, {f, -g}, {-f, -g}, {-f, g}, {f, g}};
    Device.SetWriteMode(1);
    Device.SetColor(15);
    for (int i = 0; i < 5; ++i) {
        int16_t px, py;
        PlaneToPixel(corners[i][0], corners[i][1], 0, px, py);
        if (i == 0) Device.MoveTo(px, py);
        else Device.LineTo(px, py);
    }
    Device.SetWriteMode(0);
}

void DrawViewOverlay() {
    if (View.showAxisSign) DrawAxisSign(50, DrawingWindow.windowHeight - 50, 40 * View.scaleX);
    if (View.showGrid) DrawGrid(15);
    if (View.showPlaneFrame) DrawPlaneFrame();
}
