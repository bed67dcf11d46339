// Recording helpers of the aircraft screen: every point and text of the picture lies in
// the plane z = 0 of the sheet, points that are not finite are left out, and a finished
// batch goes out through the kernel's OutputList hook.
#pragma once

#include <string_view>

// A real that stays finite when it is stored as a single.
bool FitsSingle(double value);

// The next AddSheetPoint starts a new polyline. The polyline is only opened when its
// first point is accepted, so a curve whose samples are all rejected records nothing.
void StartSheetPolyline();

// Adds (x, y, 0) to the current polyline. Returns false, adding nothing, when the point
// is not finite or beyond the single-precision range.
bool AddSheetPoint(double x, double y);

// A text in the sheet plane: origin, end of the baseline and top of the first
// character; font 0. A text with a point that is not finite is left out.
void AddSheetText(std::string_view text, double x0, double y0, double x1, double y1, double x2,
                  double y2);

// Hands the finished batch to the OutputList hook.
void OutputBatch();
