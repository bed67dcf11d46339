// ladomira-plot: parsing and rendering a plotter file like the aircraft screen's
// (about 29 000 pen lines of short strokes).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include <unistd.h>

#include "plot_file.h"
#include "plot_render.h"

namespace {

std::string SyntheticPlot() {
    std::string text = "     X     Y  PenNo\r\n";
    char line[64];
    for (int stroke = 0; stroke < 9600; ++stroke) {
        double u = std::fmod(stroke * 3.7, 420.0), v = std::fmod(stroke * 1.3, 300.0);
        int pen = 10 + stroke % 6;
        std::snprintf(line, sizeof line, "%5.2f %5.2f %d\r\n", u, v, pen > 12 ? 15 : pen);
        text += line;
        std::snprintf(line, sizeof line, "%5.2f %5.2f 0\r\n", u + 2, v + 3);
        text += line;
        std::snprintf(line, sizeof line, "%5.2f %5.2f 0\r\n", u + 4, v);
        text += line;
    }
    return text + " 0.00  0.00 -1\r\n";
}

const std::string& PlotText() {
    static const std::string text = SyntheticPlot();
    return text;
}

void BM_ReadPlotText(benchmark::State& state) {
    for (auto _ : state) {
        std::istringstream in(PlotText());
        PlotFile plot;
        PlotReadError error;
        benchmark::DoNotOptimize(ReadPlotText(in, plot, error));
    }
}
BENCHMARK(BM_ReadPlotText)->Unit(benchmark::kMillisecond);

void BM_Render(benchmark::State& state, PlotFormat format, const char* name) {
    std::istringstream in(PlotText());
    PlotFile plot;
    PlotReadError error;
    ReadPlotText(in, plot, error);
    std::string path = (std::filesystem::temp_directory_path() /
                        (std::to_string(::getpid()) + "_" + name)).string();
    std::string failure;
    for (auto _ : state) benchmark::DoNotOptimize(RenderPlot(plot, RenderOptions{}, format, path, failure));
    std::filesystem::remove(path);
}
BENCHMARK_CAPTURE(BM_Render, Png, PlotFormat::Png, "bench_plot.png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Render, Pdf, PlotFormat::Pdf, "bench_plot.pdf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Render, Svg, PlotFormat::Svg, "bench_plot.svg")->Unit(benchmark::kMillisecond);

}  // namespace
