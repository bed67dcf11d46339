// ScreenDevice: the binding of the device table to the platform stand-in (framebuffer
// raster, key queue, mouse, clock) and to the directory search. Mouse buttons become
// keys here (left a blank, right Enter, middle "C", a held button repeating every
// 200 ms), extended keys come as 0 and then their scan code.
#pragma once

#include <cstdint>

#include "device/device_table.h"

extern const DeviceTable ScreenDevice;

// Stores the 37 ScreenDevice procedures into the Device table. Works over whichever
// platform backend is open; if none is, OpenGraphics opens a 640 x 480 headless one.
void BindScreenDevice();

// Mouse layer start-up: decides whether a mouse is present (with a platform backend
// there always is one).
void InitMouseLayer();
// Screen-device layer start-up: the key state (PendingKey := 32) and the mouse cursor.
void InitScreenDeviceKeys();

// Key state of ReadKey: the key it returned last (0: the scan code of an extended key
// is still to come) and the scan code of the last key taken from the queue.
struct ScreenKeyState {
    int16_t pendingKey;
    int16_t pendingScan;
    bool mousePresent;
};
extern ScreenKeyState ScreenKeys;

// Wait after a key made from a mouse button, so that one click is not read as several.
constexpr int16_t kMouseKeyRepeatMs = 200;
