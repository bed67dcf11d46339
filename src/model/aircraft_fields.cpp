// The field table of AircraftParams: names, types and which fields are inputs.
#include "model/aircraft_fields.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "model/stored_real.h"

constexpr int16_t kIntMax = std::numeric_limits<int16_t>::max();

#define INPUT_REAL(f) {#f, FieldType::Real, true, &AircraftParams::f, nullptr, nullptr, 0, 0}
#define RESULT_REAL(f) {#f, FieldType::Real, false, &AircraftParams::f, nullptr, nullptr, 0, 0}
#define INPUT_INT(f, low, high) \
    {#f, FieldType::Int16, true, nullptr, &AircraftParams::f, nullptr, low, high}
#define RESULT_INT(f) {#f, FieldType::Int16, false, nullptr, &AircraftParams::f, nullptr, 0, 0}
#define SWEEP(f) {#f, FieldType::Sweep, false, nullptr, nullptr, &AircraftParams::f, 0, 0}

const AircraftField kAircraftFields[] = {
    INPUT_REAL(takeoffMass), INPUT_INT(massFromBudget, 0, 1), INPUT_REAL(payloadMass),
    INPUT_REAL(surfaceMassPerArea), INPUT_REAL(engineMass), INPUT_REAL(extraMassPercent),
    INPUT_REAL(flightTime), INPUT_REAL(flightAltitude), INPUT_REAL(fuelPerPowerHour),
    INPUT_REAL(fuelPerThrustHour), RESULT_REAL(totalSurfaceArea), RESULT_REAL(structureMass),
    RESULT_REAL(climbFuelMass), RESULT_REAL(cruiseFuelMass), RESULT_REAL(fuelMass),

    RESULT_REAL(gravity), RESULT_REAL(airDensity), RESULT_REAL(polarSpeed),

    INPUT_INT(wingLayout, 1, 2), INPUT_REAL(wingSpan), INPUT_REAL(wingRootChord), INPUT_REAL(wingTaper),
    INPUT_REAL(wingThickness), INPUT_REAL(biplaneGap), INPUT_REAL(wingDragFactor),
    INPUT_REAL(inducedDragFactor), RESULT_REAL(wingArea), RESULT_REAL(outerWingArea),
    RESULT_REAL(aspectRatio), RESULT_REAL(outerAspectRatio), RESULT_REAL(taperDelta),
    RESULT_REAL(planformFactor), RESULT_REAL(liftSlope),

    INPUT_REAL(tailArmFraction), INPUT_REAL(htVolume), INPUT_REAL(vtVolume), INPUT_REAL(htSpan),
    INPUT_REAL(htRootChord), INPUT_REAL(htTaper), INPUT_REAL(htThickness), INPUT_REAL(htDragFactor),
    RESULT_REAL(htArea), INPUT_REAL(vtSpan), INPUT_REAL(vtRootChord), INPUT_REAL(vtTaper),
    INPUT_REAL(vtThickness), INPUT_REAL(vtDragFactor), RESULT_REAL(vtArea),

    INPUT_REAL(fuselageLength), INPUT_REAL(fuselageWidth), INPUT_REAL(fuselageHeight),
    INPUT_REAL(canopyHeight), INPUT_REAL(baseArea), INPUT_INT(openCockpit, 0, 1),
    INPUT_REAL(fuselageDragFactor), INPUT_REAL(canopyArea),

    INPUT_INT(gearKind, 0, 3), INPUT_INT(gearWheelCount, 0, kIntMax), INPUT_INT(strutCount, 0, kIntMax),
    INPUT_REAL(strutChord), INPUT_REAL(strutLength), INPUT_INT(strutShape, 0, 1),
    INPUT_REAL(wireLength), INPUT_REAL(wireDiameter), INPUT_INT(engineInstallation, 0, 2),
    INPUT_REAL(engineFrontalArea), INPUT_REAL(otherDragArea), RESULT_REAL(additionalDragArea),

    INPUT_INT(flapKind, 0, 1), INPUT_REAL(flapSpanFraction), INPUT_REAL(flapAngle),
    INPUT_REAL(takeoffFlapAngle), INPUT_REAL(landingFlapAngle), INPUT_REAL(groundFriction),
    INPUT_REAL(takeoffScreenHeight), INPUT_REAL(profileCyMax), RESULT_REAL(profileCy0),
    RESULT_REAL(cyMin), RESULT_REAL(stallPlateauWidth), RESULT_REAL(flapAreaFraction),
    RESULT_REAL(cyMax), RESULT_REAL(cy0), RESULT_REAL(takeoffCyMax), RESULT_REAL(landingCyMax),

    RESULT_REAL(cx0), RESULT_REAL(inducedCoefficient), RESULT_REAL(wingProfileDrag),

    INPUT_INT(engineKind, 0, 1), INPUT_INT(engineCount, 1, kIntMax), INPUT_REAL(enginePower),
    INPUT_REAL(nominalSpeed), INPUT_REAL(throttle), RESULT_REAL(throttleSetting),
    INPUT_REAL(propDiameter), INPUT_REAL(propPitch), INPUT_REAL(propOverlap),
    INPUT_REAL(propSpeed), INPUT_REAL(thrustPerEngine), RESULT_REAL(pitchMin),
    RESULT_REAL(pitchMax),

    RESULT_REAL(minSpeed), RESULT_REAL(liftoffSpeed), RESULT_REAL(landingSpeed),
    RESULT_REAL(maxSpeed), RESULT_REAL(maxClimbRate), RESULT_REAL(bestClimbSpeed),
    RESULT_REAL(minDrag), RESULT_REAL(minDragSpeed), RESULT_REAL(takeoffRun),
    RESULT_REAL(takeoffDistance), RESULT_REAL(speedStep), RESULT_INT(sweepCount),
    RESULT_REAL(sweepEndSpeed), SWEEP(sweepCruiseThrust), SWEEP(sweepFullThrust),
    SWEEP(sweepDrag), SWEEP(sweepPropSpeed), SWEEP(sweepClimbRate),
};

#undef INPUT_REAL
#undef RESULT_REAL
#undef INPUT_INT
#undef RESULT_INT
#undef SWEEP

const int kAircraftFieldCount = static_cast<int>(sizeof kAircraftFields / sizeof kAircraftFields[0]);

const AircraftField* FindAircraftField(std::string_view name) {
    for (const AircraftField& field : kAircraftFields)
        if (name == field.name) return &field;
    return nullptr;
}

bool IntegerValueDefined(const AircraftField& field, long value) {
    return field.type == FieldType::Int16 && value >= field.low && value <= field.high;
}

bool InputValueValid(const AircraftField& field, double value) {
    if (!field.input || !std::isfinite(value)) return false;
    if (field.type == FieldType::Real) return !std::isnan(Single(value));
    return field.type == FieldType::Int16 && value == std::trunc(value) && value >= field.low &&
           value <= field.high;
}

bool SetAircraftInput(const AircraftField& field, double value) {
    if (!InputValueValid(field, value)) return false;
    if (field.type == FieldType::Real)
        Aircraft.*field.real = Single(value);
    else
        Aircraft.*field.integer = static_cast<int16_t>(value);
    return true;
}
