// What a platform backend provides to the shared platform code, and what the shared
// code offers the backends (input arriving from window events). Internal to platform/.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct Backend {
    bool headless;
    // Handles pending window events without waiting; called often, so cheap.
    void (*poll)();
    // Shows the screen if it changed, then blocks until at least one event arrived or
    // timeoutMs passed (with a negative timeout: until an event arrives), handling what
    // came.
    void (*waitEvents)(int timeoutMs);
    // Shows the screen now if it changed.
    void (*present)();
    void (*sleep)(int ms);
    uint64_t (*now)();
    void (*close)();
    void (*warpMouse)(int x, int y);
    void (*showCursor)(bool visible);
};

extern const Backend HeadlessBackend;

// Makes backend the current one (after the raster was set up).
void InstallBackend(const Backend* backend);
const Backend* CurrentBackend();

// Input arriving from window events.
void MouseMovedTo(int x, int y);  // clamps to the screen
void MouseButtonChanged(int buttons, bool down);
void WindowCloseRequested();

// Writes 0xRRGGBB pixels, row by row, as a PNG file: a palette one, like a screenshot,
// when every colour is one of the screen palette's, an RGB one otherwise.
bool WriteRgbPng(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels,
                 std::string& error);

// Virtual clock of the headless backend.
void AdvanceVirtualClock(int ms);
void ResetVirtualClock();

}  // namespace platform
