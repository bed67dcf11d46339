// Start values of the aircraft record.
#include <cmath>

#include "base/cp866.h"
#include "base/numbers.h"
#include "model/aircraft_params.h"
#include "model/propeller.h"
#include "model_test_support.h"

TEST_F(ModelTest, DefaultsDeriveTheStartAreas) {
    EXPECT_NEAR(Aircraft.wingArea, 6.6, 1e-5);
    EXPECT_NEAR(Aircraft.htArea, 1.0, 1e-6);
    EXPECT_NEAR(Aircraft.vtArea, 0.75, 1e-6);
    EXPECT_NEAR(Aircraft.totalSurfaceArea, 32.0, 1e-4);
    EXPECT_FLOAT_EQ(Aircraft.cyMax, 1.5f);
    EXPECT_FLOAT_EQ(Aircraft.cy0, 0.2f);
    EXPECT_FLOAT_EQ(Aircraft.liftSlope, static_cast<float>(1.0 / 14.0));
    EXPECT_FLOAT_EQ(Aircraft.maxSpeed, 50.0f);
    EXPECT_EQ(Aircraft.maxClimbRate, 0.0f);
    EXPECT_EQ(Aircraft.canopyArea, 0.0f);
    EXPECT_EQ(FileTitle, "Самолет"_cp);
}

TEST_F(ModelTest, PowerPlantDefaultsAndTheirDisplayForms) {
    EXPECT_EQ(FormatFixed(Aircraft.enginePower / kWattsPerHorsepower, 0, 2), "20.38");
    EXPECT_EQ(FormatFixed(Aircraft.nominalSpeed * kSecondsPerMinute, 0, 0), "1200");
    EXPECT_EQ(FormatFixed(Aircraft.fuelPerPowerHour * kWattsPerHorsepower, 0, 2), "0.35");
    EXPECT_EQ(FormatFixed(Aircraft.fuelPerThrustHour * Aircraft.gravity, 0, 2), "0.35");
    EXPECT_FLOAT_EQ(Aircraft.throttle, 0.75f);
    EXPECT_FLOAT_EQ(Aircraft.propPitch, 1.0f);
    EXPECT_FLOAT_EQ(Aircraft.propSpeed, 40.0f);
    EXPECT_FLOAT_EQ(Aircraft.pitchMin, 0.6f);
    EXPECT_FLOAT_EQ(Aircraft.pitchMax, 1.5f);
    EXPECT_EQ(Aircraft.engineKind, 0);
    EXPECT_EQ(Aircraft.engineCount, 1);
}
