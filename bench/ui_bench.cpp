// Text output on the headless 640 x 480 screen: a full help screen (clearing the drawing
// area, the stretched title and the 22 lines of 8-pixel characters), and its parts.
#include <benchmark/benchmark.h>

#include <string>

#include "base/cp866.h"
#include "device/screen_device.h"
#include "platform/platform.h"
#include "shell/help_screen.h"
#include "ui/prompt.h"
#include "ui/text.h"
#include "ui/ui_toolkit.h"

namespace {

// Opens the screen, runs `draw` once per iteration, closes the screen.
template <typename Draw>
void RunOnScreen(benchmark::State& state, Draw draw) {
    InitUiToolkit();
    platform::OpenHeadless(640, 480);
    BindScreenDevice();
    Device.OpenGraphics();
    ComputeTextMetrics();
    ClearDrawingArea();
    for (auto _ : state) {
        draw();
        benchmark::DoNotOptimize(platform::PixelAt(320, 200));
    }
    BindNullDevice();
    platform::Shutdown();
    ShutdownUiToolkit();
}

// The help screen as the shell draws it, without its wait for a key.
void DrawHelpText() {
    Help.left = HelpLeftEdge(DrawingWindow.screenMaxX);
    DrawText("               Л а д о м и р а                "_cp, Help.left, 25, Help.left + 630, 25,
             Help.left, 25 - TextMetrics.lineHeight, 0);
    Help.baseline = 30;
    for (const char* line : HelpLines) HelpLine(line);
}

void BM_HelpScreen(benchmark::State& state) {
    RunOnScreen(state, [] {
        ClearDrawingArea();
        DrawHelpText();
    });
}
BENCHMARK(BM_HelpScreen);

void BM_ClearDrawingArea(benchmark::State& state) { RunOnScreen(state, ClearDrawingArea); }
BENCHMARK(BM_ClearDrawingArea);

void BM_HelpLine(benchmark::State& state) {
    const std::string line = HelpLines[2];
    RunOnScreen(state, [&] { DrawText(line, 4, 100, 4 + 8 * static_cast<int>(line.size()), 100, 4, 93, 0); });
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(line.size()));
}
BENCHMARK(BM_HelpLine);

void BM_ShowPrompt(benchmark::State& state) {
    RunOnScreen(state, [] { ShowPrompt(0, "Выводить в старый файл? (Y/N)"_cp); });
}
BENCHMARK(BM_ShowPrompt);

}  // namespace
