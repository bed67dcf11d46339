// What the fuzz entries share: the failure report and the model brought up once.
#include <cstdio>
#include <cstdlib>

#include "device/device_table.h"
#include "fuzz_entries.h"
#include "model/aircraft_params.h"
#include "model/engine.h"

void FuzzFailure(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

void StartModelWithDefaults() {
    static bool modelReady = false;
    if (!modelReady) {
        BindNullDevice();
        InitEngineModel();
        modelReady = true;
    }
    SetAircraftDefaults();
}
