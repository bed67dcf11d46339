// The power plant: engine power curve, propeller load and the balance of the two.
//
// The public procedures read Aircraft; the balance copies the few fields it needs
// into a local record once per call, because it runs them in every bisection pass.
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

namespace {

struct PowerPlant {
    double enginePower, nominalSpeed, throttle;
    double diameter, diameter5, airDensity, overlap;
};

PowerPlant CurrentPowerPlant() {
    const AircraftParams& a = Aircraft;
    double d = a.propDiameter;
    return {a.enginePower, a.nominalSpeed, a.throttleSetting, d, d * d * d * d * d,
            a.airDensity, a.propOverlap};
}

inline double EnginePowerAt(const PowerPlant& p, double revs) {
    double x = HeldAsSingle(revs) / p.nominalSpeed;
    return HeldAsSingle(0.5 * p.enginePower * x * (3.0 * p.throttle - x * x));
}

inline PropellerLoad PropellerPowerAt(const PowerPlant& p, double speed, double revs) {
    double v = HeldAsSingle(speed);
    double n = HeldAsSingle(revs);
    if (v < 1) v = 1;
    if (n < 1) n = 1;
    AdvanceValues coefficients = InterpolateCurrentAdvance(p.overlap, v / (n * p.diameter));
    double power = HeldAsSingle(coefficients.power * p.airDensity * n * n * n * p.diameter5);
    double thrust = HeldAsSingle(coefficients.efficiency * power / v);
    if (power < 0) return {0.0, 0.0};
    return {power, thrust};
}

// Rotation speed where the engine's power equals the power the propeller absorbs, by
// bisection between a tenth and three times the nominal speed. The result is the
// state of the last pass, not of the final interval's midpoint.
EngineState BalancePropeller(double speed) {
    constexpr int kMaxPasses = 501;
    const PowerPlant p = CurrentPowerPlant();
    float lo = Single(0.1 * p.nominalSpeed);
    float hi = Single(3.0 * p.nominalSpeed);
    EngineState state{};
    for (int pass = 1;; ++pass) {
        float n = static_cast<float>((double(lo) + hi) / 2.0);
        double enginePower = EnginePowerAt(p, n);
        PropellerLoad load = PropellerPowerAt(p, speed, n);
        state = {n, enginePower, load.power, load.thrust};
        bool engineAhead = enginePower - load.power > 0;
        lo = engineAhead ? n : lo;
        hi = engineAhead ? hi : n;
        if (double(hi) - lo < 0.0001 * n || pass >= kMaxPasses) break;
    }
    Aircraft.propSpeed = Single(state.revs);
    // An engine whose power cannot be computed gives no thrust that can.
    if (!std::isfinite(state.enginePower)) state.thrust = std::numeric_limits<double>::quiet_NaN();
    return state;
}

}  // namespace

double EnginePower(double revs) { return EnginePowerAt(CurrentPowerPlant(), revs); }

PropellerLoad PropellerPower(double speed, double revs) {
    return PropellerPowerAt(CurrentPowerPlant(), speed, revs);
}

EngineState EngineThrust(double speed) {
    const AircraftParams& a = Aircraft;
    if (a.engineKind == 0) return BalancePropeller(speed);
    if (a.engineKind == 1) return {a.propSpeed, 0.0, 0.0, a.thrustPerEngine};
    double invalid = std::numeric_limits<double>::quiet_NaN();
    return {a.propSpeed, invalid, invalid, invalid};
}
