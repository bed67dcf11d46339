// Start-up of the model for the tests.
#include "model_test_support.h"

#include "device/device_table.h"
#include "model/aircraft_params.h"
#include "model/airframe.h"
#include "model/engine.h"

void StartModel() {
    BindNullDevice();
    InitEngineModel();
    SetAircraftDefaults();
}

void CalculatedModelTest::SetUp() {
    ModelTest::SetUp();
    CalculateAircraft();
}
