// One main-menu pass: CalculateAircraft plus DrawAircraftScreen into the headless
// framebuffer, at 640 × 480 and 1920 × 1080, with the view fitted to the picture as at
// start-up; and the redraw alone, to tell the two costs apart.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "device/device_table.h"
#include "device/screen_device.h"
#include "kernel/display_list.h"
#include "model/aircraft_params.h"
#include "model/airframe.h"
#include "model/engine.h"
#include "platform/platform.h"
#include "screens/aircraft_screen.h"
#include "ui/ui_toolkit.h"
#include "viewer/app_hooks.h"
#include "viewer/navigation.h"
#include "viewer/view_state.h"

namespace {

void OpenScreen(int width, int height) {
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    InitUiToolkit();
    InitAppHooks();
    InitList();
    InitEngineModel();
    SetAircraftDefaults();
    CalculateAircraft();
    platform::OpenHeadless(width, height);
    BindScreenDevice();
    Hooks.OpenViewHook();
    View.arrowsRotate = View.planeFollowsView = View.showAxisSign = View.showPlaneFrame = 0;
    Hooks.WID_RIS = DrawAircraftScreen;
    Hooks.WID_GRAN = DrawingExtents;
    FitView(0, 0, 420, 300);
    FitToPicture();
}

void CloseScreen() {
    ReleaseList();
    ShutdownUiToolkit();
    platform::Shutdown();
    BindNullDevice();
}

void MainMenuPass(benchmark::State& state) {
    OpenScreen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        CalculateAircraft();
        DrawAircraftScreen();
        benchmark::DoNotOptimize(platform::PixelAt(100, 100));
    }
    CloseScreen();
}

void RedrawOnly(benchmark::State& state) {
    OpenScreen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        DrawAircraftScreen();
        benchmark::DoNotOptimize(platform::PixelAt(100, 100));
    }
    CloseScreen();
}

}  // namespace

BENCHMARK(MainMenuPass)->Args({640, 480})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
BENCHMARK(RedrawOnly)->Args({640, 480})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
