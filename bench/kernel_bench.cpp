// The display list on the headless screen: recording, drawing and measuring batches.
// A batch holds at most 32767 points, so 100 000 points are recorded as four batches
// of 25 000 (a million points as forty); everything above point 1400 of a batch goes
// through the paging file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "device/screen_device.h"
#include "kernel/display_list.h"
#include "kernel/paging_file.h"
#include "platform/platform.h"
#include "ui/ui_toolkit.h"
#include "viewer/app_hooks.h"
#include "viewer/view_state.h"

namespace {

constexpr int kBatchLimit = 25000;

// The kernel on a headless screen, paging into a temporary directory of its own.
struct KernelOnScreen {
    std::string dir;
    KernelOnScreen() {
        char pattern[] = "/tmp/kernel-bench-XXXXXX";
        dir = mkdtemp(pattern);
        InitMouseLayer();
        InitScreenDeviceKeys();
        InitUiToolkit();
        InitAppHooks();
        InitList();
        platform::OpenHeadless(640, 480);
        BindScreenDevice();
        Hooks.OpenViewHook();
        SetPagingDirectories(dir, dir);
        FitView(0, 0, 420, 300);
    }
    ~KernelOnScreen() {
        ReleaseList();
        platform::Shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

KernelOnScreen& Kernel() {
    static KernelOnScreen kernel;
    return kernel;
}

// One batch of polylines of 50 points over the sheet.
void RecordBatch(int points) {
    ClearList();
    for (int i = 0; i < points; ++i) {
        if (i % 50 == 0) BeginPolyline();
        AddPoint(static_cast<float>(i % 420), static_cast<float>((i * 7) % 300), 0);
    }
    FinishList();
}

template <typename Step>
void InBatches(int points, Step step) {
    for (int done = 0; done < points; done += kBatchLimit) {
        RecordBatch(std::min(kBatchLimit, points - done));
        step();
    }
}

void BM_Record(benchmark::State& state) {
    Kernel();
    const int points = static_cast<int>(state.range(0));
    for (auto _ : state) InBatches(points, [] {});
    state.SetItemsProcessed(state.iterations() * points);
}

void BM_RecordAndDraw(benchmark::State& state) {
    Kernel();
    const int points = static_cast<int>(state.range(0));
    for (auto _ : state) InBatches(points, [] { DrawList(); });
    state.SetItemsProcessed(state.iterations() * points);
}

void BM_Extents(benchmark::State& state) {
    Kernel();
    const int points = static_cast<int>(state.range(0));
    RecordBatch(std::min(points, kBatchLimit));
    const int batches = (points + kBatchLimit - 1) / kBatchLimit;
    for (auto _ : state) {
        List.extentsPending = 1;
        OutputMode = ExtentsMode;
        for (int b = 0; b < batches; ++b) OutputList();
        OutputMode = DrawMode;
        benchmark::DoNotOptimize(List.xmax);
    }
    state.SetItemsProcessed(state.iterations() * points);
}

}  // namespace

BENCHMARK(BM_Record)->Arg(1000)->Arg(1400)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordAndDraw)->Arg(1000)->Arg(1400)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Extents)->Arg(1000)->Arg(1400)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
