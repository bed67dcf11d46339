// Variants of a span sweep of the default aircraft per second: one process calculating
// them one after the other (each as a single run would), and the whole study through
// the worker pool with several jobs.
#include <benchmark/benchmark.h>

#include <iostream>
#include <string>

#include "calc_options.h"
#include "calc_run.h"
#include "job_pool.h"
#include "model/aircraft_fields.h"
#include "study_run.h"
#include "study_variant.h"

namespace {

constexpr int kSpanValues = 2000;

double Span(long i) { return 5.0 + 4.0 * double(i % kSpanValues) / (kSpanValues - 1); }

void StartDefaultStudy() {
    CalcOptions options;
    PrepareAircraft(options, std::cerr);
    KeepStudyBase();
}

void SpanSweepVariantsInOneProcess(benchmark::State& state) {
    StartDefaultStudy();
    std::vector<const AircraftField*> fields = DefaultStudyColumns();
    std::vector<double> values;
    long i = 0;
    for (auto _ : state) {
        CalculateVariant({{"wingSpan", Span(i++)}}, 0, fields, 0, values);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SpanSweepVariantsInOneProcess)->Unit(benchmark::kMicrosecond);

// A sweep of 6000 variants through the pool, rows handed on in order.
void SpanSweepWithJobs(benchmark::State& state) {
    constexpr long kVariants = 6000;
    StartDefaultStudy();
    VariantRun run{static_cast<int>(state.range(0)), 64, 0, DefaultStudyColumns(), 0};
    for (auto _ : state) {
        long next = 0;
        double sum = 0;
        std::string error;
        RunVariants(
            run,
            [&](VariantInput& v) {
                if (next >= kVariants) return false;
                v = {next + 1, "", {{"wingSpan", Span(next)}}, ""};
                ++next;
                return true;
            },
            [&](const VariantInput&, const VariantOutcome& o) { sum += o.values[1]; }, error);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kVariants);
}
BENCHMARK(SpanSweepWithJobs)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(15)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
