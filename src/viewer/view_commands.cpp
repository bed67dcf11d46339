// The viewer's commands on stored views and windows: V, Ctrl-V, TAB, "!", Shift-2, "$",
// Ctrl-B and Ctrl-R.
#include "base/cp866.h"
#include "device/device_table.h"
#include "ui/text.h"
#include "viewer/navigation.h"
#include "viewer/view_state.h"
#include "viewer/views.h"

namespace {

bool IsViewDigit(Key d) { return d >= '1' && d <= '9'; }

Key AskForView(const char* question, int16_t kind) {
    ClearPanelArea();
    DrawTextAt(question, 1, 8, 7, 7);
    ViewPreviews(kind);
    return Device.GetKey();
}

// A new layout starts on a cleared drawing area, the current view stored first.
void BeginLayout() {
    Device.SetWindow(0, 0, DrawingWindow.screenMaxX, DrawingWindow.drawingHeight);
    Device.ClearWindow();
    StoreView(WindowViewKind, View.windowLayout);
}

// Draws windows first..last of a layout; the first becomes current.
void ShowLayout(int16_t first, int16_t last) {
    for (int16_t w = first; w <= last; ++w) {
        SelectWindow(w);
        RedrawView();
    }
    SelectWindow(first);
    DrawWindowMarker();
}

// Runs the action in every window of the current layout, then in the current one again.
void InEveryWindow(void (*action)()) {
    const int16_t current = View.windowLayout;
    // An empty range: in layout 1 the loop is skipped and the action runs just once, in the
    // current window.
    int16_t first = 0, last = -1;
    if (current == 2 || current == 3) first = 2, last = 3;
    if (current > 3) first = 4, last = 7;
    for (int16_t w = first; w <= last; ++w) {
        SelectWindow(w);
        action();
    }
    SelectWindow(current);
    action();
}

}  // namespace

void RecallViewCommand() {
    Key d = AskForView("Вызвать вид (0-Стандартный, 1...9) :"_cp, UserViewKind);
    if (d == '0') {
        d = AskForView("Вызвать стандартный вид (1...9) :"_cp, StandardViewKind);
        if (IsViewDigit(d)) RecallView(StandardViewKind, d - '0');
    } else if (IsViewDigit(d)) {
        RecallView(UserViewKind, d - '0');
    }
    // RecallView turns the plane for user views but returns early for standard ones, so this copy
    // is what makes the plane follow a standard view.
    if (IsViewDigit(d) && View.planeFollowsView == 1)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) View.planeAxes[i][j] = View.rotation[i][j];
    // PrepareWindow reselects the window and, except for window 1, reloads its slot; without this
    // store the recalled view would be lost there.
    StoreView(WindowViewKind, View.windowLayout);
    ClipToInnerWindow();
}

void StoreViewCommand() {
    Key d = AskForView("Запомнить вид (1...9) :"_cp, UserViewKind);
    // StoreView ignores a number without a slot: "8" fills user view 8 only, while "3" also
    // becomes the stored view of window 3.
    StoreView(UserViewKind, d - '0');
    StoreView(WindowViewKind, d - '0');
    ClipToInnerWindow();
}

void NextWindowCommand() {
    if (View.windowLayout <= 1) return;
    StoreView(WindowViewKind, View.windowLayout);
    // Cycles within the layout: 2, 3, 2 or 4, 5, 6, 7, 4.
    int16_t next = View.windowLayout + 1;
    if (next == 4) next = 2;
    if (next == 8) next = 4;
    SelectWindow(next);
    RedrawView();
}

void OneWindowCommand() {
    StoreView(WindowViewKind, View.windowLayout);
    // Selecting window 1 recalls no stored view, so the view of the window just left carries over.
    SelectWindow(1);
    RedrawView();
}

void TwoWindowsCommand() {
    BeginLayout();
    ShowLayout(2, 3);
}

void FourWindowsCommand() {
    BeginLayout();
    // Windows 4 to 6 get standard rotations 1 to 3 but keep their stored scales and centres;
    // window 7 keeps its whole view. View.rotation is overwritten on the way, so BeginLayout has
    // to store the current view first.
    for (int16_t k = 1; k <= 3; ++k) {
        RecallView(StandardViewKind, k);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                View.windowViews[k + 3].rotation[i][j] = static_cast<float>(View.rotation[i][j]);
    }
    ShowLayout(4, 7);
}

void FitAllWindowsCommand() { InEveryWindow(FitToPicture); }

void RedrawAllWindowsCommand() { InEveryWindow(RedrawView); }
