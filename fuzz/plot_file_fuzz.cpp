// The printing program's plotter-file reader on arbitrary bytes: a refused file leaves
// the drawing as it was and says where; an accepted one holds only finite coordinates
// within the limit and valid pens, and lays out on every page kind to a finite page.
#include <cmath>
#include <sstream>
#include <string>

#include "fuzz_entries.h"
#include "plot_file.h"
#include "plot_layout.h"

namespace {

void CheckAccepted(const PlotFile& plot) {
    for (const PenAction& action : plot.actions) {
        FuzzCheck(std::isfinite(action.u) && std::isfinite(action.v) &&
                      std::fabs(action.u) <= kMaxPlotCoordinate &&
                      std::fabs(action.v) <= kMaxPlotCoordinate,
                  "an accepted plotter file holds a coordinate beyond the limit");
        FuzzCheck(action.pen >= 0 && action.pen <= 15, "an accepted plotter file holds a bad pen");
    }
    const PlotExtents extents = DrawnExtents(plot);
    for (PageKind page : {PageKind::A4, PageKind::A3, PageKind::Fit}) {
        const PageLayout layout = ComputePageLayout(extents, page, kPageMarginMm);
        FuzzCheck(std::isfinite(layout.widthMm) && std::isfinite(layout.heightMm) &&
                      std::isfinite(layout.scale) && layout.scale > 0 && layout.widthMm > 0 &&
                      layout.heightMm > 0,
                  "a plotter file lays out to a page that is not finite");
    }
}

}  // namespace

int FuzzPlotFile(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    PlotFile plot;
    plot.header = "before";
    plot.actions.push_back(PenAction{1, 2, 3});
    PlotReadError error;
    if (!ReadPlotText(in, plot, error)) {
        FuzzCheck(plot.header == "before" && plot.actions.size() == 1,
                  "a refused plotter file changed the drawing");
        FuzzCheck(!error.reason.empty() && error.line > 0, "a refused plotter file does not say where");
        return 0;
    }
    CheckAccepted(plot);
    return 0;
}
