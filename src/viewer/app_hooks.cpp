// The AppHooks table and the defaults the viewer stores into it at start-up.
#include "viewer/app_hooks.h"

#include <cmath>

#include "base/cp866.h"
#include "device/device_table.h"
#include "ui/prompt.h"
#include "viewer/cursor.h"
#include "viewer/navigation.h"
#include "viewer/view_state.h"

void UndefinedHook(const std::string& name) {
    ShowPrompt(0, std::string("Не определена процедура "_cp) + name);
    WaitForAnyKey();
}

void NotInThisVersion() {
    ShowPrompt(0, "Реализовано в другой версии программы"_cp);
    Device.Delay(500);
}

namespace {

void UndefinedPicture() { UndefinedHook("WID_RIS"); }
void UndefinedDeleteLast() { UndefinedHook("WID_DELLAST"); }
int16_t UndefinedExtents(float&, float&, float&, float&) {
    UndefinedHook("WID_GRAN");
    return 1;  // nothing measured: the outputs are left as they were
}
void IgnoreCtrlZ() {}

// The kernel's slots until the kernel starts: harmless.
void NoBatchOutput() {}
void NoPenMove(float, float, int16_t) {}
void NoFileOutput(std::FILE*, const std::string&) {}

}  // namespace

// Every slot holds a harmless procedure from the start, before InitAppHooks runs.
AppHooks Hooks = {
    NoBatchOutput,       NoPenMove,         NoFileOutput,       NoFileOutput,
    NotInThisVersion,    NotInThisVersion,  ResetView,          UndefinedPicture,
    UndefinedDeleteLast, DrawViewOverlay,   IgnoreCtrlZ,        UndefinedExtents,
    DrawCursorCross,
};

void InitAppHooks() {
    Hooks.OpenViewHook = ResetView;
    Hooks.CursorMarkHook = DrawCursorCross;
    Hooks.OverlayHook = DrawViewOverlay;
    Hooks.WID_RIS = UndefinedPicture;
    Hooks.WID_GRAN = UndefinedExtents;
    Hooks.WID_DELLAST = UndefinedDeleteLast;
    Hooks.CtrlZHook = IgnoreCtrlZ;
    Hooks.PrintHook = NotInThisVersion;
    Hooks.SpareHook = NotInThisVersion;
    View.rotationSin = std::sin(kRotationStep15);
    View.rotationCos = std::cos(kRotationStep15);
    View.windowLayout = 1;
}
