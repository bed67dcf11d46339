// Page layout of a plotter drawing: the drawn extents, the page size and orientation, and
// the mapping of drawing units (y upwards) to page millimetres (y downwards).
#pragma once

#include "plot_file.h"

enum class PageKind { A4, A3, Fit };

// Bounding rectangle of everything the pen draws (moves that draw nothing do not count).
struct PlotExtents {
    bool empty = true;
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};

// Page of widthMm x heightMm; a drawing point (u, v) lands at
// (originXmm + u * scale, originYmm - v * scale) in millimetres from the top-left corner.
struct PageLayout {
    double widthMm = 0, heightMm = 0;
    double scale = 1;  // millimetres per drawing unit
    double originXmm = 0, originYmm = 0;
};

constexpr double kPageMarginMm = 10.0;

PlotExtents DrawnExtents(const PlotFile& plot);

// A4 and A3 pages take the orientation of the drawing (landscape when it is wider than
// tall) and scale it to fill the page inside the margins, proportions kept, centred.
// Fit gives a page of the drawing's size plus the margins at 1 unit = 1 mm.
PageLayout ComputePageLayout(const PlotExtents& extents, PageKind page, double marginMm);
