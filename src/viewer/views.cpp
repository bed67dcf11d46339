// Stored views (user views 1..9, window views 1..7), the window layouts, selecting and
// preparing a window, and the view previews of the V and Ctrl-V prompts.
#include "viewer/views.h"

#include <algorithm>

#include "device/device_table.h"
#include "ui/text.h"
#include "ui/ui_toolkit.h"
#include "viewer/navigation.h"
#include "viewer/view_state.h"

namespace {

// A window's frame sits one pixel in from the window's corner.
constexpr int16_t kWindowFrameCorner = 1;

SavedView* StoredViewSlot(int16_t kind, int16_t k) {
    if (kind == UserViewKind && k >= 1 && k <= kUserViewCount) return &View.userViews[k];
    if (kind == WindowViewKind && k >= 1 && k <= kWindowCount) return &View.windowViews[k];
    return nullptr;
}

void CopyStandardRotation(int16_t k) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) View.rotation[i][j] = StandardViews[k][i][j];
}

void PlaneFromRotation() {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) View.planeAxes[i][j] = View.rotation[i][j];
}

// The marker of the current window in black: the block DrawWindowMarker blacks out
// first, in the same inner-window coordinates (so that the frame stays whole), grown
// to hold the marker's number, whose characters are larger on a larger screen.
void EraseWindowMarker() {
    ClipToInnerWindow();
    Device.SetColor(0);
    const int i = FrameInset, h = TextMetrics.charHeight, numberAt = i + h + 1;
    const int right = std::max(i + 24, numberAt + h), bottom = std::max(i + 9, numberAt);
    for (int y = i + 1; y <= bottom; ++y) Device.Line(i + 1, y, right, y);
}

}  // namespace

void StoreView(int16_t kind, int16_t k) {
    SavedView* slot = StoredViewSlot(kind, k);
    if (!slot) return;
    slot->scaleX = View.scaleX;
    slot->scaleY = View.scaleY;
    slot->centreU = View.viewCentre[0];
    slot->centreV = View.viewCentre[1];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) slot->rotation[i][j] = static_cast<float>(View.rotation[i][j]);
}

void RecallView(int16_t kind, int16_t k) {
    if (kind == StandardViewKind) {
        if (k >= 1 && k <= 9) CopyStandardRotation(k);
        return;
    }
    const SavedView* slot = StoredViewSlot(kind, k);
    if (!slot) return;
    View.scaleX = slot->scaleX;
    View.scaleY = slot->scaleY;
    View.viewCentre[0] = slot->centreU;
    View.viewCentre[1] = slot->centreV;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) View.rotation[i][j] = slot->rotation[i][j];
    if (View.planeFollowsView == 1) PlaneFromRotation();
}

bool WindowGeometry(int16_t n, int16_t& left, int16_t& top, int16_t& width, int16_t& height) {
    const int X = DrawingWindow.screenMaxX, H = DrawingWindow.drawingHeight;
    const int table[kWindowCount + 1][4] = {
        {0, 0, 0, 0},
        {0, 0, X, H - 1},
        {0, 0, 5 * X / 8 - 2, H - 1},
        {5 * X / 8, 0, 3 * X / 8, H - 1},
        {0, 0, X / 2 - 2, H / 2 - 2},
        {X / 2, 0, X / 2, H / 2 - 2},
        {0, H / 2, X / 2 - 2, H / 2},
        {X / 2, H / 2, X / 2, H / 2},
    };
    if (n < 1 || n > kWindowCount) return false;
    left = static_cast<int16_t>(table[n][0]);
    top = static_cast<int16_t>(table[n][1]);
    width = static_cast<int16_t>(table[n][2]);
    height = static_cast<int16_t>(table[n][3]);
    return true;
}

void SelectWindow(int16_t n) {
    EraseWindowMarker();
    Device.SetColor(DrawingWindow.markerColour);
    DrawingWindowRecord& w = DrawingWindow;
    const bool known = WindowGeometry(n, w.windowLeft, w.windowTop, w.windowWidth, w.windowHeight);
    w.pixelCentre[0] = w.windowWidth / 2 - FrameInset;
    w.pixelCentre[1] = w.windowHeight / 2 - FrameInset;
    View.panStepX = w.windowWidth / 4;
    View.panStepY = w.windowHeight / 4;
    ClipToInnerWindow();
    if (!known) return;  // an unknown window keeps the geometry and the layout
    if (n != 1) RecallView(WindowViewKind, n);
    View.windowLayout = n;
}

void PrepareWindow() {
    ComputeTextMetrics();
    SetWholeDrawingArea();
    // A redraw keeps the pan step chosen with "." or ">"; selecting another window
    // sets it to a quarter of that window.
    const int16_t panStepX = View.panStepX, panStepY = View.panStepY;
    SelectWindow(View.windowLayout);
    View.panStepX = panStepX;
    View.panStepY = panStepY;
    ClearAndFrameWindow(kWindowFrameCorner);
}

void ViewPreviews(int16_t kind) {
    for (int16_t i = 1; i <= 9; ++i) {
        const char digit[2] = {static_cast<char>('0' + i), 0};
        DrawTextAt(digit, 70 * i - 50, 18, 7, 14);
        const ViewState kept = View;  // a preview borrows the view and gives it back
        RecallView(kind, i);
        DrawAxisSign(70 * i - 50, 30, 12 * View.scaleX);
        View = kept;
    }
}
