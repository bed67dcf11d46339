// The power plant: engine power curve, propeller load and the balance of the two.
//
// The public procedures read Aircraft; the balance copies the few fields it needs
// into a local record once per call, because it runs them in every bisection pass.
// Balances already found are remembered for as long as the power plant stays the same.
#include "model/engine.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "model/aircraft_params.h"
#include "model/stored_real.h"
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

// The propeller at one rotation speed: absorbed power and, for the thrust, its
// efficiency and the flight speed used.
struct PropellerSample {
    double power, efficiency, speed;
};

// The flight speed as the propeller sees it: a single, at least 1 m/s.
inline double PropellerFlightSpeed(double speed) {
    double v = HeldAsSingle(speed);
    return v < 1 ? 1.0 : v;
}

// `v` is a PropellerFlightSpeed; `row` is the advance row to start the search from
// and receives the row used.
inline PropellerSample SamplePropeller(const PowerPlant& p, double v, double revs, int& row) {
    double n = HeldAsSingle(revs);
    if (n < 1) n = 1;
    AdvanceValues coefficients = InterpolateCurrentAdvance(p.overlap, v / (n * p.diameter), row);
    double power = HeldAsSingle(coefficients.power * p.airDensity * n * n * n * p.diameter5);
    return {power, coefficients.efficiency, v};
}

inline PropellerLoad LoadOf(const PropellerSample& s) {
    if (s.power < 0) return {0.0, 0.0};
    return {s.power, HeldAsSingle(s.efficiency * s.power / s.speed)};
}

inline PropellerLoad PropellerPowerAt(const PowerPlant& p, double speed, double revs) {
    int row = 1;
    return LoadOf(SamplePropeller(p, PropellerFlightSpeed(speed), revs, row));
}

// One pass of the bisection: engine and propeller at rotation speed n.
struct BalanceSample {
    float revs;
    double enginePower;
    PropellerSample propeller;
    int row;  // advance row used
};

inline BalanceSample SampleBalance(const PowerPlant& p, double v, float revs, int near) {
    BalanceSample s{revs, EnginePowerAt(p, revs), {}, near};
    s.propeller = SamplePropeller(p, v, revs, s.row);
    return s;
}

inline float Midpoint(float lo, float hi) { return static_cast<float>((double(lo) + hi) / 2.0); }

inline bool EngineAhead(const BalanceSample& s) { return s.enginePower - s.propeller.power > 0; }

// Narrows the interval after the pass at `s`; true when the bisection ends there.
inline bool BisectionEnds(const BalanceSample& s, float& lo, float& hi, int pass) {
    constexpr int kMaxPasses = 501;
    bool engineAhead = EngineAhead(s);
    lo = engineAhead ? s.revs : lo;
    hi = engineAhead ? hi : s.revs;
    return double(hi) - lo < 0.0001 * s.revs || pass >= kMaxPasses;
}

// Rotation speed where the engine's power equals the power the propeller absorbs, by
// bisection between a tenth and three times the nominal speed. The result is the
// state of the last pass, not of the final interval's midpoint. Each pass starts the
// advance-row search from the row of the pass before.
EngineState BalancePropeller(double speed) {
    const PowerPlant p = CurrentPowerPlant();
    const double v = PropellerFlightSpeed(speed);
    float lo = Single(0.1 * p.nominalSpeed);
    float hi = Single(3.0 * p.nominalSpeed);
    BalanceSample last{};
    last.row = 1;
    for (int pass = 1;; ++pass) {
        last = SampleBalance(p, v, Midpoint(lo, hi), last.row);
        if (BisectionEnds(last, lo, hi, pass)) break;
    }
    Aircraft.propSpeed = Single(last.revs);
    PropellerLoad load = LoadOf(last.propeller);
    EngineState state{last.revs, last.enginePower, load.power, load.thrust};
    // An engine whose power cannot be computed gives no thrust that can.
    if (!std::isfinite(state.enginePower)) state.thrust = std::numeric_limits<double>::quiet_NaN();
    return state;
}

// ---- Memo of the balance ----
//
// The balance is a pure function of the power plant, the propeller's characteristic at
// the current pitch and the flight speed, and every picture asks for the same speeds
// several times (the drag and climb curves recalculate the aircraft). The memo keeps
// the states of one power plant and characteristic; it compares them bit for bit, so a
// state it gives back is exactly the one the bisection would compute, and any change
// of either empties it.

// A picture asks for about three thousand different states; room for five times that
// keeps the slots that two of them share few.
constexpr int kMemoBits = 14;
constexpr int kMemoSize = 1 << kMemoBits;

struct MemoEntry {
    uint32_t generation;  // valid while equal to the memo's
    float throttle;       // throttleSetting is a single
    double speed;
    EngineState state;
};

struct MemoInputs {
    PowerPlant plant;  // throttle left 0: it is part of each entry's key
    int16_t rowCount;
    bool ascending;
    float curAdvance[kMaxRows + 2], curPower[kMaxRows + 2], curEfficiency[kMaxRows + 2];
};

struct BalanceMemo {
    uint32_t generation;
    MemoInputs inputs;
    MemoEntry entries[kMemoSize];
};

BalanceMemo Memo;

template <typename T>
bool SameBits(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

bool SameInputs(const MemoInputs& memo, const PowerPlant& plant) {
    const PropellerCharacteristic& t = PropellerTable;
    return SameBits(memo.plant, plant) && memo.rowCount == t.rowCount &&
           memo.ascending == CurrentAdvanceAscending && SameBits(memo.curAdvance, t.curAdvance) &&
           SameBits(memo.curPower, t.curPower) && SameBits(memo.curEfficiency, t.curEfficiency);
}

void RestartMemo(const PowerPlant& plant) {
    MemoInputs& in = Memo.inputs;
    const PropellerCharacteristic& t = PropellerTable;
    in.plant = plant;
    in.rowCount = t.rowCount;
    in.ascending = CurrentAdvanceAscending;
    std::memcpy(in.curAdvance, t.curAdvance, sizeof in.curAdvance);
    std::memcpy(in.curPower, t.curPower, sizeof in.curPower);
    std::memcpy(in.curEfficiency, t.curEfficiency, sizeof in.curEfficiency);
    if (++Memo.generation == 0) {  // wrapped: no old entry may look valid
        std::memset(Memo.entries, 0, sizeof Memo.entries);
        Memo.generation = 1;
    }
}

uint64_t Bits(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

MemoEntry& MemoSlot(double speed, float throttle) {
    uint64_t h = (Bits(speed) ^ (Bits(throttle) * 0x9E3779B97F4A7C15ull)) * 0xFF51AFD7ED558CCDull;
    return Memo.entries[h >> (64 - kMemoBits)];
}

// The balance at `speed`, from the memo when it holds it.
EngineState RememberedBalance(double speed) {
    PowerPlant plant = CurrentPowerPlant();
    const float throttle = Aircraft.throttleSetting;
    plant.throttle = 0;
    if (Memo.generation == 0 || !SameInputs(Memo.inputs, plant)) RestartMemo(plant);
    MemoEntry& slot = MemoSlot(speed, throttle);
    if (slot.generation == Memo.generation && Bits(slot.speed) == Bits(speed) &&
        SameBits(slot.throttle, throttle)) {
        Aircraft.propSpeed = Single(slot.state.revs);
        return slot.state;
    }
    EngineState state = BalancePropeller(speed);
    slot = {Memo.generation, throttle, speed, state};
    return state;
}

}  // namespace

double EnginePower(double revs) { return EnginePowerAt(CurrentPowerPlant(), revs); }

PropellerLoad PropellerPower(double speed, double revs) {
    return PropellerPowerAt(CurrentPowerPlant(), speed, revs);
}

EngineState EngineThrust(double speed) {
    const AircraftParams& a = Aircraft;
    if (a.engineKind == 0) return RememberedBalance(speed);
    if (a.engineKind == 1) return {a.propSpeed, 0.0, 0.0, a.thrustPerEngine};
    double invalid = std::numeric_limits<double>::quiet_NaN();
    return {a.propSpeed, invalid, invalid, invalid};
}
