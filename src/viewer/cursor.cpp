// The cursor loop: the cursor lives in the working plane, moves in steps along its axes
// (or follows the mouse), shows its world coordinates at the right of the panel, and
// lets most viewer commands work while it waits.
#include "viewer/cursor.h"

#include <algorithm>
#include <cmath>

#include "base/cp866.h"
#include "base/numbers.h"
#include "ui/prompt.h"
#include "ui/text.h"
#include "ui/ui_toolkit.h"
#include "viewer/app_hooks.h"
#include "viewer/navigation.h"
#include "viewer/view_state.h"
#include "viewer/viewer_keys.h"
#include "viewer/views.h"

namespace {

struct CursorPosition {
    float a, b, c;
    // The mouse position the cursor last followed. Far from the origin a pixel does not
    // survive the way to the plane and back in single precision, so the cursor may not
    // land under the mouse; it must then not follow the same position again and again.
    int16_t followedX = INT16_MIN, followedY = INT16_MIN;
};

bool InsideWindow(int16_t px, int16_t py) {
    const DrawingWindowRecord& w = DrawingWindow;
    return px >= 0 && px <= w.windowWidth && py >= 0 && py <= w.windowHeight;
}

void Mark(const CursorPosition& p) { Hooks.CursorMarkHook(p.a, p.b, p.c); }

void SetAllCursorSteps(float step) {
    for (float& s : View.cursorStep) s = step;
}

// Screen position of an inner-window pixel, and back (the mouse works on the screen).
int16_t ScreenX(int16_t px) {
    return static_cast<int16_t>(px + DrawingWindow.windowLeft + FrameInset);
}
int16_t ScreenY(int16_t py) {
    return static_cast<int16_t>(py + DrawingWindow.windowTop + FrameInset);
}

double SnapToStep(double value, float step) {
    if (!(step != 0) || !std::isfinite(step)) return value;
    return RoundHalfEven(value / step) * step;
}

CursorPosition StartPosition() {
    CursorPosition p;
    const float* w = View.cursorPoint;
    WorldToPlane(w[0], w[1], w[2], p.a, p.b, p.c);
    int16_t px, py;
    PlaneToPixel(p.a, p.b, p.c, px, py);
    if (!InsideWindow(px, py))
        PixelToPlane(DrawingWindow.windowWidth / 2, DrawingWindow.windowHeight / 2, p.a, p.b, p.c);
    return p;
}

void Track(const CursorPosition& p, int16_t& px, int16_t& py) {
    PlaneToPixel(p.a, p.b, p.c, px, py);
    if (InsideWindow(px, py) && Device.MousePresent()) Device.SetMousePos(ScreenX(px), ScreenY(py));
    CursorReadout(p.a, p.b, p.c);
}

// The cursor after a step key along the plane axes or its normal, snapped to the step
// grid; a step that would leave the window is refused. False for any other scan code.
bool SteppedCursor(const CursorPosition& p, Key scan, CursorPosition& moved) {
    CursorPosition q = p;
    const float* step = View.cursorStep;
    switch (scan) {
        case ScanUp: q.b = static_cast<float>(q.b + double(step[2])); break;
        case ScanDown: q.b = static_cast<float>(q.b - double(step[2])); break;
        case ScanLeft: q.a = static_cast<float>(q.a - double(step[1])); break;
        case ScanRight: q.a = static_cast<float>(q.a + double(step[1])); break;
        case ScanAltUp: q.c = static_cast<float>(q.c + double(step[3])); break;
        case ScanAltDown: q.c = static_cast<float>(q.c - double(step[3])); break;
        case ScanEnd: q.c = 0; break;
        default: return false;
    }
    moved = p;
    int16_t px, py;
    PlaneToPixel(q.a, q.b, q.c, px, py);
    if (!InsideWindow(px, py)) return true;
    moved.a = static_cast<float>(SnapToStep(q.a, step[1]));
    moved.b = static_cast<float>(SnapToStep(q.b, step[2]));
    moved.c = static_cast<float>(SnapToStep(q.c, step[3]));
    return true;
}

enum class Next { Mark, Track, Finish };

Next ExtendedKeyInLoop(CursorPosition& p) {
    const Key scan = Device.ReadKey();
    CursorPosition moved;
    if (SteppedCursor(p, scan, moved)) {
        Mark(p);  // erase
        p = moved;
        Mark(p);
        return Next::Track;
    }
    ApplyExtendedKey(scan, true);
    StoreView(WindowViewKind, View.windowLayout);
    RedrawView();
    return Next::Mark;
}

Next OrdinaryKeyInLoop(CursorPosition& p, Key key, Key& result) {
    if (key == '+' || key == '=') {
        for (float& s : View.cursorStep) s *= 4;
        return Next::Track;
    }
    if (key == '-' || key == '_') {
        for (float& s : View.cursorStep) s /= 4;
        return Next::Track;
    }
    if (key == 'X' || key == 'x') {
        float step = View.cursorStep[0];
        int16_t entry = 0;
        EnterNumber("Шаг курсора"_cp, step, entry);
        if (step > 0) SetAllCursorSteps(step);
        return Next::Track;
    }
    const ViewerKey* viewer = FindViewerKey(key);
    if (viewer != nullptr && viewer->cursor == Pass::On) {
        Mark(p);  // erase
        viewer->command();
        return Next::Mark;
    }
    result = key;
    return Next::Finish;
}

// The cursor follows the mouse to the screen position (mx, my).
void FollowMouse(CursorPosition& p, int16_t mx, int16_t my) {
    Mark(p);  // erase
    const DrawingWindowRecord& w = DrawingWindow;
    const int16_t wx = static_cast<int16_t>(std::clamp<int>(mx - w.windowLeft - FrameInset, 1, w.windowWidth));
    const int16_t wy = static_cast<int16_t>(std::clamp<int>(my - w.windowTop - FrameInset, 1, w.windowHeight));
    PixelToPlane(wx, wy, p.a, p.b, p.c);
    p.followedX = mx;
    p.followedY = my;
    Mark(p);
}

// Looks at the mouse: follows a movement, ends the loop on a button. False when the
// mouse did nothing.
bool MouseEvent(CursorPosition& p, int16_t px, int16_t py, Key& result, Next& next) {
    if (!Device.MousePresent()) return false;
    int16_t mx = 0, my = 0, buttons = 0;
    Device.GetMouse2(mx, my, buttons);
    const bool moved = (mx != ScreenX(px) || my != ScreenY(py)) && (mx != p.followedX || my != p.followedY);
    if (moved) FollowMouse(p, mx, my);
    if (buttons != 0) {
        result = MouseButtonKey(buttons);
        Device.Delay(201);
        next = Next::Finish;
        return true;
    }
    next = Next::Track;
    return moved;
}

// Waits for a key, a click or a mouse movement. The mouse is looked at before every
// key, so a click picks the point under it even when the movement and the click (or a
// key) arrive together.
Next WaitInLoop(CursorPosition& p, int16_t px, int16_t py, Key& result) {
    for (;;) {
        Next next = Next::Track;
        if (MouseEvent(p, px, py, result, next)) return next;
        if (Device.KeyPressed() || !Device.MousePresent()) {
            if (MouseEvent(p, px, py, result, next)) return next;
            const Key key = Device.GetKey();
            return key == KeyExtended ? ExtendedKeyInLoop(p) : OrdinaryKeyInLoop(p, key, result);
        }
    }
}

}  // namespace

void DrawCursorCross(float a, float b, float c) {
    ClipToInnerWindow();
    Device.SetColor(15);
    Device.SetWriteMode(1);
    Device.SetLineStyle(4, kDottedPattern, 1);
    int16_t x0, y0, x1, y1;
    PlaneToPixel(a, b, 0, x0, y0);
    PlaneToPixel(a, b, c, x1, y1);
    if (x0 != x1 || y0 != y1) Device.Line(x0, y0, x1, y1);
    const float d = DrawingWindow.windowWidth * View.scaleX;
    PlaneToPixel(a - d, b, c, x0, y0);
    PlaneToPixel(a + d, b, c, x1, y1);
    Device.Line(x0, y0, x1, y1);
    PlaneToPixel(a, b - d, c, x0, y0);
    PlaneToPixel(a, b + d, c, x1, y1);
    Device.Line(x0, y0, x1, y1);
    Device.SetWriteMode(0);
    Device.SetLineStyle(0, 0, 1);
}

void CursorReadout(float a, float b, float c) {
    const int16_t w = 12 * (TextMetrics.charWidth + 1);
    const int16_t L = TextMetrics.lineHeight;
    float x, y, z;
    PlaneToWorld(a, b, c, x, y, z);
    const DrawingWindowRecord& screen = DrawingWindow;
    Device.SetWindow(screen.screenMaxX - w, screen.drawingHeight, screen.screenMaxX, screen.screenMaxY);
    FillPanelBox(0, 0, w, screen.screenMaxY - screen.drawingHeight);
    const int16_t h = TextMetrics.charHeight, cw = TextMetrics.charWidth;
    DrawTextAt("X=" + FormatFixed(x, 10, 4), 1, L, h, cw);
    DrawTextAt("Y=" + FormatFixed(y, 10, 4), 1, 2 * (L + 1) - 1, h, cw);
    DrawTextAt("Z=" + FormatFixed(z, 10, 4), 1, 3 * (L + 1) - 1, h, cw);
    ClipToInnerWindow();
}

void CursorLoop(Key& key, float& x, float& y, float& z) {
    View.cursorActive = 1;
    ClipToInnerWindow();
    Device.HideMouseY(DrawingWindow.windowTop + DrawingWindow.windowHeight);
    if (View.cursorStep[0] == 0) SetAllCursorSteps(10);
    CursorPosition p = StartPosition();
    Key result = 0;
    Next next = Next::Mark;
    while (next != Next::Finish) {
        if (next == Next::Mark) Mark(p);
        int16_t px, py;
        Track(p, px, py);
        next = WaitInLoop(p, px, py, result);
    }
    Mark(p);  // erase
    PlaneToWorld(p.a, p.b, p.c, View.cursorPoint[0], View.cursorPoint[1], View.cursorPoint[2]);
    WorldToView(View.cursorPoint[0], View.cursorPoint[1], View.cursorPoint[2],
                View.cursorViewPoint[0], View.cursorViewPoint[1]);
    x = View.cursorPoint[0], y = View.cursorPoint[1], z = View.cursorPoint[2];
    key = result;
    Device.SetWriteMode(0);
    Device.SetLineStyle(0, 0, 1);
    Device.ShowMouse2();
    View.cursorActive = 0;
}
