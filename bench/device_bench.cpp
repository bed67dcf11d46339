// Device and raster costs: KeyPressed with an empty queue (the take-off integration
// calls it thousands of times per calculation), clearing the screen, drawing lines.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "device/screen_device.h"
#include "platform/platform.h"
#include "platform/raster.h"

namespace {

// A window when a display (or SDL's dummy video driver) is there.
bool OpenBenchWindow() {
    std::string error;
    if (platform::OpenWindow(640, 480, 1, error)) return true;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    return platform::OpenWindow(640, 480, 1, error);
}

// The idle-poll guard starts waiting on events after a long run of polls that draw
// nothing, or that never wait; a pixel per thousand polls and a zero wait per hundred
// thousand keep the measurement on the polling itself.
void KeyPressedLoop(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Device.KeyPressed());
        if (++n % 1000 == 0) Device.PutPixel(0, 0, 0);
        if (n == 100000) {
            n = 0;
            platform::Sleep(0);
        }
    }
}

void BM_KeyPressedWindow(benchmark::State& state) {
    if (!OpenBenchWindow()) {
        state.SkipWithError("no window");
        return;
    }
    BindScreenDevice();
    Device.OpenGraphics();
    KeyPressedLoop(state);
    BindNullDevice();
    platform::Shutdown();
}
BENCHMARK(BM_KeyPressedWindow);

void BM_KeyPressedHeadless(benchmark::State& state) {
    platform::OpenHeadless(640, 480);
    BindScreenDevice();
    Device.OpenGraphics();
    KeyPressedLoop(state);
    BindNullDevice();
    platform::Shutdown();
}
BENCHMARK(BM_KeyPressedHeadless);

void BM_ClearScreen(benchmark::State& state) {
    platform::OpenHeadless(640, 480);
    BindScreenDevice();
    Device.OpenGraphics();
    for (auto _ : state) {
        Device.ClearWindow();
        benchmark::DoNotOptimize(platform::PixelAt(320, 240));
    }
    BindNullDevice();
    platform::Shutdown();
}
BENCHMARK(BM_ClearScreen);

// Clears the screen and draws 1000 lines across it in the given style.
void LinesBench(benchmark::State& state, int mode, int pattern, int thickness) {
    platform::OpenHeadless(640, 480);
    BindScreenDevice();
    Device.OpenGraphics();
    Device.SetWriteMode(static_cast<int16_t>(mode));
    Device.SetLineStyle(pattern == -1 ? 0 : 4, static_cast<int16_t>(pattern), static_cast<int16_t>(thickness));
    for (auto _ : state) {
        Device.ClearWindow();
        for (int i = 0; i < 1000; ++i) {
            const int16_t a = static_cast<int16_t>((i * 37) % 640), b = static_cast<int16_t>((i * 91) % 480);
            Device.SetColor(static_cast<int16_t>(i & 15));
            Device.Line(a, b, static_cast<int16_t>(639 - a), static_cast<int16_t>(479 - b));
        }
        benchmark::DoNotOptimize(platform::PixelAt(1, 1));
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    BindNullDevice();
    platform::Shutdown();
}

void BM_ClearAnd1000Lines(benchmark::State& state) { LinesBench(state, 0, -1, 1); }
void BM_ClearAnd1000XorPatternLines(benchmark::State& state) { LinesBench(state, 1, 30583, 1); }
void BM_ClearAnd1000ThickLines(benchmark::State& state) { LinesBench(state, 0, -1, 3); }
BENCHMARK(BM_ClearAnd1000Lines);
BENCHMARK(BM_ClearAnd1000XorPatternLines);
BENCHMARK(BM_ClearAnd1000ThickLines);

}  // namespace
