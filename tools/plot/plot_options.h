// Command line of the printing program:
//   ladomira-plot FILE.UGF [-o OUT.svg|OUT.pdf|OUT.png] [--mono] [--page A4|A3|fit] [--pen-width MM]
#pragma once

#include <string>
#include <vector>

#include "plot_render.h"

struct PlotOptions {
    std::string inputPath;
    std::string outputPath;  // the input's name with ".pdf" when not given
    PlotFormat format = PlotFormat::Pdf;
    RenderOptions render;
    bool showHelp = false;
};

constexpr double kMaxPenWidthMm = 50.0;

extern const char* const kPlotUsage;

// Parses the arguments after the program name. On failure `error` says why.
bool ParsePlotOptions(const std::vector<std::string>& args, PlotOptions& options,
                      std::string& error);
