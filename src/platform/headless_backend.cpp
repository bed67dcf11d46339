// The headless backend: no window, nothing to show; keys come from the key script
// (played by the shared platform code) and the clock is virtual, so waits cost nothing.
#include "platform/backend.h"

namespace platform {

namespace {

void NoEvents() {}
void NoWait(int) {}
void VirtualSleep(int ms) { AdvanceVirtualClock(ms); }
uint64_t NoClock() { return 0; }  // the shared code keeps the virtual clock
void NoWarp(int, int) {}
void NoCursor(bool) {}

}  // namespace

const Backend HeadlessBackend = {
    true,          // headless
    NoEvents,      // poll
    NoWait,        // waitEvents
    NoEvents,      // present
    VirtualSleep,  // sleep
    NoClock,       // now
    NoEvents,      // close
    NoWarp,        // warpMouse
    NoCursor,      // showCursor
    nullptr,       // setTitle: no window to show it
    nullptr,       // takeResize: the size stays
    nullptr,       // resize
};

}  // namespace platform
