// The grid: dots at the nodes of a square mesh in the working plane, drawn in
// exclusive-or mode over the picture, and the "X" command that sets its spacing.
#pragma once

#include <cstdint>

constexpr int kMaxGridColumns = 80;
constexpr int kMaxGridRows = 4000;   // a guard only: rows follow from the window size

// Colour 15 draws (xor), colour 0 erases (copy).
void DrawGrid(int16_t colour);
// All three spacings := x; if x > 0 the four cursor steps too.
void SetGridStep(float x);
void GridStepCommand();
