// Polylines cut to a rectangle (Liang-Barsky for each segment).
#include "screens/clipped_line.h"

#include <algorithm>

#include "screens/sheet_batch.h"

namespace {

// Cuts a-b to the rectangle; false when no part of it lies inside.
bool ClipSegment(const ClippedLine& line, SheetPoint& a, SheetPoint& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - line.left, line.right - a.x, a.y - line.bottom, line.top - a.y};
    double t0 = 0, t1 = 1;
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double r = q[k] / p[k];
        if (p[k] < 0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    if (t1 < 1) b = {a.x + t1 * dx, a.y + t1 * dy};
    if (t0 > 0) a = {a.x + t0 * dx, a.y + t0 * dy};
    return true;
}

bool Inside(const ClippedLine& line, SheetPoint p) {
    return p.x >= line.left && p.x <= line.right && p.y >= line.bottom && p.y <= line.top;
}

}  // namespace

ClippedLine StartClippedLine(double left, double bottom, double right, double top) {
    StartSheetPolyline();
    return {left, bottom, right, top, false, false, {}};
}

bool AddClippedPoint(ClippedLine& line, SheetPoint p) {
    SheetPoint from = line.last, to = p;
    const bool first = !line.started;
    const bool lastInside = line.lastInside;
    line.started = true;
    line.last = p;
    line.lastInside = Inside(line, p);
    if (first) return line.lastInside && AddSheetPoint(p.x, p.y);
    // A segment inside the rectangle stays as it is (the cut would give both ends back).
    if (lastInside && line.lastInside) return AddSheetPoint(p.x, p.y);
    if (!ClipSegment(line, from, to)) return false;
    if (!lastInside) {
        StartSheetPolyline();
        AddSheetPoint(from.x, from.y);
    }
    return AddSheetPoint(to.x, to.y);
}
