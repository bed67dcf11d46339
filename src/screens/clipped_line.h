// Polylines of the sheet cut to a rectangle: a segment that crosses the rectangle's
// edge ends or starts on it, what lies outside is left out, and a polyline that leaves
// the rectangle and comes back goes on as a new polyline. Points inside are recorded
// exactly as given.
#pragma once

struct SheetPoint {
    double x, y;
};

struct ClippedLine {
    double left, bottom, right, top;  // the rectangle, sheet units, y upwards
    bool started;                     // a point was seen
    bool lastInside;                  // the last point seen was recorded where it lies
    SheetPoint last;
};

// Starts a new polyline cut to the rectangle.
ClippedLine StartClippedLine(double left, double bottom, double right, double top);
// The next point of the polyline (finite); false when nothing was recorded for it.
bool AddClippedPoint(ClippedLine& line, SheetPoint p);
