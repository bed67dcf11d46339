// The table of the viewer's ordinary command keys and the small commands that exist
// only as keys (step modes, the window zoom, recalling a view).
#include "viewer/viewer_keys.h"

#include <cmath>

#include "viewer/app_hooks.h"
#include "viewer/grid.h"
#include "viewer/navigation.h"
#include "viewer/view_state.h"
#include "viewer/views.h"

namespace {

void ZoomToPickedWindow() {
    float umin, vmin, umax, vmax;
    Key key;
    WindowZoom(umin, vmin, umax, vmax, key);
    // After a cancelled pick the rectangle is not used, and View stays as it was.
    if (IsLeaveKey(key)) return;
    FitView(umin, vmin, umax, vmax);
    // SelectWindow reloads windows 2 to 7 from their slots, so a zoom that was not stored would
    // vanish at the next selection.
    StoreView(WindowViewKind, View.windowLayout);
    RedrawView();
}

void RecallViewAndRedraw() {
    RecallViewCommand();
    // RecallViewCommand has already put the recalled view into the window's slot, and
    // PrepareWindow reads it back from there, so the order matters.
    PrepareWindow();
    RedrawView();
}

void OverlayThenRedraw() {
    Hooks.OverlayHook();
    RedrawView();
}

void DeleteLast() { Hooks.WID_DELLAST(); }
void CtrlZ() { Hooks.CtrlZHook(); }

void SetPanMode(int16_t divisor) {
    // With 0 the plain arrows pan and Ctrl-arrows rotate. The step is a whole number of pixels, 80
    // for a window 640 wide and divisor 8. It survives PrepareWindow, but selecting another window
    // sets it back to a quarter.
    View.arrowsRotate = 0;
    View.panStepX = DrawingWindow.windowWidth / divisor;
    View.panStepY = DrawingWindow.windowHeight / divisor;
}
void PanByQuarters() { SetPanMode(4); }
void PanByEighths() { SetPanMode(8); }

void SetRotationMode(double angle) {
    View.arrowsRotate = 1;
    // Both values must come from the same angle: their squares then add up to 1, which keeps a
    // rotation step from stretching the view axes. The pan step is left alone.
    View.rotationSin = std::sin(angle);
    View.rotationCos = std::cos(angle);
}
void RotateBy15Degrees() { SetRotationMode(kRotationStep15); }
void RotateBy5Degrees() { SetRotationMode(kRotationStep5); }

using enum Pass;

// clang-format off
constexpr ViewerKey kViewerKeys[] = {
    // key       command                  menu       cursor
    {'B',        FitToPicture,            On,        On},
    {KeyCtrlB,   FitAllWindowsCommand,    On,        On},
    {'R',        RedrawView,              On,        On},
    {KeyCtrlR,   RedrawAllWindowsCommand, On,        On},
    {KeyCtrlN,   OverlayThenRedraw,       On,        On},
    {'Z',        ZoomToPickedWindow,      On,        On},
    {'V',        RecallViewAndRedraw,     On,        On},
    {KeyCtrlV,   StoreViewCommand,        On,        On},
    {KeyCtrlD,   DeleteLast,              On,        On},
    {'G',        SetDepth,                On,        No},
    {'E',        ResetPlane,              On,        No},
    {KeyCtrlE,   ResetPlane,              No,        On},   // the menu's Ctrl-E is a click
    {KeyTab,     NextWindowCommand,       On,        On},
    {'!',        OneWindowCommand,        On,        On},
    {KeyShift2,  TwoWindowsCommand,       On,        On},
    {'$',        FourWindowsCommand,      On,        On},
    {'.',        PanByQuarters,           On,        No},
    {'>',        PanByEighths,            On,        No},
    {',',        RotateBy15Degrees,       On,        No},
    {'<',        RotateBy5Degrees,        On,        No},
    {';',        SwitchColourScheme,      On,        No},
    {'X',        GridStepCommand,         On,        No},   // the cursor's "X" sets its step
    {KeyCtrlZ,   CtrlZ,                   OnAndBack, No},
};
// clang-format on

Key UpperCase(Key key) { return key >= 'a' && key <= 'z' ? static_cast<Key>(key - 'a' + 'A') : key; }

}  // namespace

const ViewerKey* FindViewerKey(Key key) {
    // Signs and control codes pass unchanged, so "z" finds the "Z" row while KeyCtrlZ keeps its
    // own. The first match wins, so a second row for the same key would never be reached.
    const Key upper = UpperCase(key);
    for (const ViewerKey& row : kViewerKeys)
        if (row.key == upper) return &row;
    return nullptr;
}

void ViewCommand(Key key) {
    // The menu and cursor columns are not looked at here, so a key loop has to check them
    // beforehand: KeyCtrlE runs ResetPlane even though its menu column says No.
    if (const ViewerKey* row = FindViewerKey(key)) row->command();
}
