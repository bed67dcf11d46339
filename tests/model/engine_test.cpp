// The engine's power curve, the propeller load and the thrust balance.
#include <cmath>

#include "model/aircraft_params.h"
#include "model/engine.h"
#include "model_test_support.h"

TEST_F(ModelTest, EnginePowerAtNominalSpeedFollowsTheThrottle) {
    struct Case {
        double throttle, share;
    } cases[] = {{1.0, 1.0}, {0.75, 0.625}, {1.0 / 3.0, 0.0}};
    for (const Case& c : cases) {
        Aircraft.throttleSetting = static_cast<float>(c.throttle);
        EXPECT_NEAR(EnginePower(Aircraft.nominalSpeed), c.share * Aircraft.enginePower, 0.01)
            << c.throttle;
    }
}

TEST_F(ModelTest, ThrustBalanceFindsEqualPowerWithinTheSpeedRange) {
    Aircraft.throttleSetting = 1.0f;
    for (double speed : {1.0, 10.0, 30.0, 50.0}) {
        EngineState state = EngineThrust(speed);
        EXPECT_GT(state.revs, 2.0) << speed;
        EXPECT_LT(state.revs, 60.0) << speed;
        EXPECT_FLOAT_EQ(Aircraft.propSpeed, static_cast<float>(state.revs));
        EXPECT_NEAR(state.enginePower, state.propellerPower, 0.002 * state.enginePower) << speed;
        EXPECT_GT(state.thrust, 0.0) << speed;
    }
}

TEST_F(ModelTest, SpeedsBelowOneMetrePerSecondCountAsOne) {
    EngineState atOne = EngineThrust(1.0);
    for (double speed : {0.0, 0.5, -3.0}) {
        EngineState slow = EngineThrust(speed);
        EXPECT_EQ(slow.revs, atOne.revs) << speed;
        EXPECT_EQ(slow.thrust, atOne.thrust) << speed;
        EXPECT_EQ(slow.propellerPower, atOne.propellerPower) << speed;
    }
    PropellerLoad stopped = PropellerPower(0.2, 0.3);
    PropellerLoad atUnit = PropellerPower(1.0, 1.0);
    EXPECT_EQ(stopped.power, atUnit.power);
    EXPECT_EQ(stopped.thrust, atUnit.thrust);
}

TEST_F(ModelTest, ConstantThrustDoesNotDependOnSpeedNorTouchThePropeller) {
    EngineThrust(20.0);
    float lastPropSpeed = Aircraft.propSpeed;
    Aircraft.engineKind = 1;
    Aircraft.thrustPerEngine = 750.0f;
    for (double speed : {0.0, 10.0, 60.0}) {
        EngineState state = EngineThrust(speed);
        EXPECT_EQ(state.thrust, 750.0);
        EXPECT_EQ(state.enginePower, 0.0);
        EXPECT_EQ(state.propellerPower, 0.0);
    }
    EXPECT_EQ(Aircraft.propSpeed, lastPropSpeed);
}
