// Cost of one aircraft calculation: the default aircraft, and a biplane with
// constant-thrust engines; and of the take-off integration's key poll.
#include <benchmark/benchmark.h>

#include "device/device_table.h"
#include "model/aircraft_params.h"
#include "model/airframe.h"
#include "model/engine.h"

namespace {

void StartDefaultAircraft() {
    BindNullDevice();
    InitEngineModel();
    SetAircraftDefaults();
    CalculateAircraft();
}

void CalculateDefaultAircraft(benchmark::State& state) {
    StartDefaultAircraft();
    for (auto _ : state) benchmark::DoNotOptimize(CalculateAircraft());
    state.counters["sweep points"] = Aircraft.sweepCount;
}
BENCHMARK(CalculateDefaultAircraft);

void CalculateConstantThrustBiplane(benchmark::State& state) {
    StartDefaultAircraft();
    Aircraft.wingLayout = 2;
    Aircraft.wingRootChord = 0.9f;
    Aircraft.engineKind = 1;
    Aircraft.engineCount = 2;
    Aircraft.thrustPerEngine = 400.0f;
    CalculateAircraft();
    for (auto _ : state) benchmark::DoNotOptimize(CalculateAircraft());
    state.counters["sweep points"] = Aircraft.sweepCount;
}
BENCHMARK(CalculateConstantThrustBiplane);

// The same calculation with a key poll that counts its calls, to show how many
// polls one calculation makes.
int polls = 0;
void CountKeyPolls(benchmark::State& state) {
    StartDefaultAircraft();
    Device.KeyPressed = [] {
        ++polls;
        return false;
    };
    for (auto _ : state) {
        polls = 0;
        benchmark::DoNotOptimize(CalculateAircraft());
    }
    state.counters["polls per calculation"] = polls;
    BindNullDevice();
}
BENCHMARK(CountKeyPolls);

void KeyPollWithNoKeyWaiting(benchmark::State& state) {
    BindNullDevice();
    for (auto _ : state) benchmark::DoNotOptimize(Device.KeyPressed());
}
BENCHMARK(KeyPollWithNoKeyWaiting);

}  // namespace
