// The cursor loop: picking a point of the working plane with the keys or the mouse,
// its exclusive-or cross mark and the coordinate readout at the right of the panel.
#pragma once

#include "device/device_table.h"

// Runs the loop from cursorPoint; returns the picked world point and the ending key.
void CursorLoop(Key& key, float& x, float& y, float& z);
// The world coordinates of a working-plane point, in the box at the panel's right end.
void CursorReadout(float a, float b, float c);
// The default cursor mark: a dotted cross in the plane and a stem down to it (xor).
void DrawCursorCross(float a, float b, float c);
