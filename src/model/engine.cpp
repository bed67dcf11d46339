// The power plant: engine power curve, propeller load and the balance of the two.
#include "model/engine.h"

#include <cmath>
#include <limits>

#include "model/aircraft_params.h"
#include "model/geometry.h"
#include "model/propeller.h"
#include "model/propeller_interpolation.h"

void InitEngineModel() {
    AircraftParams& a = Aircraft;
    a.airDensity = 1.225f;
    a.propDiameter = 2.0f;
    a.propPitch = 1.0f;
    a.propOverlap = 1.0f;
    a.propSpeed = 40.0f;
    a.engineCount = 1;
    a.enginePower = 15000.0f;
    a.nominalSpeed = 20.0f;
    a.throttleSetting = 1.0f;
    a.engineKind = 0;
    LoadDefaultPropeller();
}

double EnginePower(double revs) {
    const AircraftParams& a = Aircraft;
    double x = HeldAsSingle(revs) / a.nominalSpeed;
    return HeldAsSingle(0.5 * a.enginePower * x * (3.0 * a.throttleSetting - x * x));
}

PropellerLoad PropellerPower(double speed, double revs) {
    const AircraftParams& a = Aircraft;
    double v = HeldAsSingle(speed);
    double n = HeldAsSingle(revs);
    if (v < 1) v = 1;
    if (n < 1) n = 1;
    double diameter = a.propDiameter;
    double diameter2 = diameter * diameter;
    AdvanceValues coefficients = InterpolateCurrentAdvance(a.propOverlap, v / (n * diameter));
    double power = HeldAsSingle(coefficients.power * a.airDensity * n * n * n *
                                (diameter2 * diameter2 * diameter));
    double thrust = HeldAsSingle(coefficients.efficiency * power / v);
    if (power < 0) return {0.0, 0.0};
    return {power, thrust};
}

// Rotation speed where the engine's power equals the power the propeller absorbs,
// by bisection between a tenth and three times the nominal speed.
static EngineState BalancePropeller(double speed) {
    AircraftParams& a = Aircraft;
    constexpr int kMaxPasses = 501;
    float lo = Single(0.1 * a.nominalSpeed);
    float hi = Single(3.0 * a.nominalSpeed);
    EngineState state{};
    for (int pass = 1;; ++pass) {
        float n = Single((double(lo) + hi) / 2.0);
        a.propSpeed = n;
        double enginePower = EnginePower(n);
        PropellerLoad load = PropellerPower(speed, n);
        state = {n, enginePower, load.power, load.thrust};
        if (enginePower - load.power > 0)
            lo = n;
        else
            hi = n;
        if (double(hi) - lo < 0.0001 * n || pass >= kMaxPasses) break;
    }
    return state;
}

EngineState EngineThrust(double speed) {
    const AircraftParams& a = Aircraft;
    if (a.engineKind == 0) return BalancePropeller(speed);
    if (a.engineKind == 1) return {a.propSpeed, 0.0, 0.0, a.thrustPerEngine};
    double invalid = std::numeric_limits<double>::quiet_NaN();
    return {a.propSpeed, invalid, invalid, invalid};
}
