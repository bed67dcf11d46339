// Drawing a plotter file with cairo into an SVG, PDF or PNG page.
#pragma once

#include <string>

#include "plot_file.h"
#include "plot_layout.h"

enum class PlotFormat { Svg, Pdf, Png };

struct RenderOptions {
    PageKind page = PageKind::A4;
    bool mono = false;          // black lines on white instead of the screen colours on black
    double penWidthMm = 0.35;   // line width on the page
};

// Resolution of PNG pages; lowered for very large pages so that no side exceeds
// kMaxPngSide pixels.
constexpr double kPngDotsPerInch = 150.0;
constexpr int kMaxPngSide = 16000;

// The format named by the output file's extension (.svg, .pdf, .png, any case).
bool FormatFromPath(const std::string& path, PlotFormat& format);

// Writes the page to `outPath` by the programs' safe replacement (a temporary file created
// beside it, renamed over it only when the whole page was written, so a failed run leaves
// an older file intact; a device or pipe is written in place). On failure `error` says why.
bool RenderPlot(const PlotFile& plot, const RenderOptions& options, PlotFormat format,
                const std::string& outPath, std::string& error);
