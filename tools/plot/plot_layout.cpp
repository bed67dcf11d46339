// Extents of the drawn lines and their placement on the page.
#include "plot_layout.h"

#include <algorithm>

static void Extend(PlotExtents& extents, double u, double v) {
    if (extents.empty) {
        extents = {false, u, v, u, v};
        return;
    }
    extents.xmin = std::min(extents.xmin, u);
    extents.xmax = std::max(extents.xmax, u);
    extents.ymin = std::min(extents.ymin, v);
    extents.ymax = std::max(extents.ymax, v);
}

PlotExtents DrawnExtents(const PlotFile& plot) {
    PlotExtents extents;
    bool havePoint = false;
    double lastU = 0, lastV = 0;
    for (const PenAction& action : plot.actions) {
        if (action.pen == 0) {
            if (havePoint) Extend(extents, lastU, lastV);
            Extend(extents, action.u, action.v);
        }
        havePoint = true;
        lastU = action.u;
        lastV = action.v;
    }
    return extents;
}

// Scale that fits a drawing of width x height into the free area; a side of no length
// sets no limit, and a drawing of no size at all keeps 1 unit = 1 mm.
static double FillScale(double width, double height, double freeWidth, double freeHeight) {
    double scale = 0;
    if (width > 0) scale = freeWidth / width;
    if (height > 0) scale = scale > 0 ? std::min(scale, freeHeight / height) : freeHeight / height;
    return scale > 0 ? scale : 1.0;
}

PageLayout ComputePageLayout(const PlotExtents& extents, PageKind page, double marginMm) {
    double width = extents.empty ? 0 : extents.xmax - extents.xmin;
    double height = extents.empty ? 0 : extents.ymax - extents.ymin;
    PageLayout layout;
    if (page == PageKind::Fit) {
        layout.widthMm = width + 2 * marginMm;
        layout.heightMm = height + 2 * marginMm;
        layout.scale = 1.0;
    } else {
        double shortSide = page == PageKind::A4 ? 210.0 : 297.0;
        double longSide = page == PageKind::A4 ? 297.0 : 420.0;
        bool landscape = width > height;
        layout.widthMm = landscape ? longSide : shortSide;
        layout.heightMm = landscape ? shortSide : longSide;
        layout.scale = FillScale(width, height, layout.widthMm - 2 * marginMm,
                                 layout.heightMm - 2 * marginMm);
    }
    double centreU = extents.empty ? 0 : (extents.xmin + extents.xmax) / 2;
    double centreV = extents.empty ? 0 : (extents.ymin + extents.ymax) / 2;
    layout.originXmm = layout.widthMm / 2 - centreU * layout.scale;
    layout.originYmm = layout.heightMm / 2 + centreV * layout.scale;
    return layout;
}
