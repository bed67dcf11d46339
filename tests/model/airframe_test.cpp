// Geometry, tails, mass budget, skin friction and the drag polar.
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>

#include "model/aircraft_fields.h"
#include "model/aircraft_params.h"
#include "model/airframe.h"
#include "model_test_support.h"

namespace {

// Checks wing and tail geometry, masses, friction and the polar, first for workable aircraft and
// then for inputs that break the formulas. Tests set fields of the shared Aircraft record, run
// either CalculateAircraft or a single stage, and read the results back from the same record. On a
// fresh model CalculateAirframe comes before EvaluateAircraftPolar, because the polar needs the
// wing area. Mass and climb rate depend on each other across passes, so some tests calculate
// repeatedly, and the last one holds SettleAircraft to the result of such repetition.
struct Expected {
    const char* field;
    double value;
    double tolerance;
};

// Reads a field through its member pointer, widening floats and integers alike to double. The name
// must be in the table, because the lookup result is used directly.
double FieldValue(const char* name) {
    const AircraftField* field = FindAircraftField(name);
    return field->type == FieldType::Real ? Aircraft.*field->real : Aircraft.*field->integer;
}

}  // namespace

// The values hang together: the tail areas are chord times span, 0.55 × 2 = 1.1 and 0.968 × 0.75 =
// 0.726, and the structure weighs 4 per unit of surface, 4 × 32.152 = 128.608. Climb fuel is still
// zero because no earlier pass has supplied a climb rate.
TEST_F(CalculatedModelTest, FirstCalculationSizesTailsAndMassBudget) {
    const Expected expected[] = {
        {"wingArea", 6.6, 1e-5},          {"aspectRatio", 6.6, 1e-5},
        {"flapAreaFraction", 1.0, 1e-7},  {"htArea", 1.1, 1e-5},
        {"htRootChord", 0.55, 1e-6},      {"vtArea", 0.726, 1e-5},
        {"vtRootChord", 0.968, 1e-6},     {"totalSurfaceArea", 32.152, 1e-4},
        {"structureMass", 128.608, 1e-3}, {"climbFuelMass", 0.0, 0.0},
        {"cruiseFuelMass", 5.3499, 1e-4}, {"fuelMass", 5.3499, 1e-4},
        {"takeoffMass", 315.509, 1e-3},
    };
    for (const Expected& e : expected) EXPECT_NEAR(FieldValue(e.field), e.value, e.tolerance) << e.field;
}

TEST_F(CalculatedModelTest, LaterPassesAddTheClimbFuel) {
    ASSERT_GT(Aircraft.maxClimbRate, 0.0f);
    // Saved first, because the next pass works out its climb fuel from this rate and then
    // overwrites it.
    double climbRate = Aircraft.maxClimbRate;
    CalculateAircraft();
    double expectedClimbFuel = Aircraft.fuelPerPowerHour * 15000.0 * (2000.0 / climbRate / 3600.0);
    EXPECT_NEAR(Aircraft.climbFuelMass, expectedClimbFuel, 1e-4);
    EXPECT_GT(Aircraft.takeoffMass, 315.6f);
}

TEST_F(ModelTest, RectangularMonoplaneLiftSlopeUsesHalfPlusInverseAspect) {
    CalculateAirframe();
    double aspect = Aircraft.aspectRatio;
    // With an aspect ratio of 6.6, k is about 0.652 and k × aspect + 2 is 6.3, so the slope comes
    // to about 0.115 per degree.
    double k = 0.5 + 1.0 / aspect;
    EXPECT_NEAR(Aircraft.liftSlope, 2 * std::numbers::pi * aspect / (k * aspect + 2) / 57.3, 1e-7);
}

TEST_F(ModelTest, BiplaneAreaIgnoresTaperAndGapIsRaisedToATenthOfTheChord) {
    Aircraft.wingLayout = 2;
    Aircraft.wingTaper = 2.0f;
    Aircraft.wingRootChord = 1.2f;
    Aircraft.biplaneGap = 0.05f;
    CalculateAirframe();
    // Two wings of 6.6 × 1.2 give 15.84, with the taper of 2 leaving no trace.
    EXPECT_NEAR(Aircraft.wingArea, 2 * 6.6 * 1.2, 1e-5);
    EXPECT_FLOAT_EQ(Aircraft.aspectRatio, Aircraft.outerAspectRatio);
    EXPECT_FLOAT_EQ(Aircraft.flapAreaFraction, Aircraft.flapSpanFraction);
    EvaluateAircraftPolar();
    EXPECT_NEAR(Aircraft.biplaneGap, 0.12, 1e-6);
    double r = 6.6 / 0.12;
    EXPECT_NEAR(Aircraft.planformFactor, 0.64 + 0.02 * r - 0.006 * (5 - r) * (5 - r), 1e-3);
}

TEST_F(ModelTest, TaperStillEntersTheBiplaneWingChordOfFriction) {
    Aircraft.wingLayout = 2;
    CalculateAirframe();
    EvaluateAircraftPolar();
    // Kept before the taper changes; the biplane's area stays the same, so a difference can only
    // come from the friction chord.
    float rectangular = Aircraft.wingProfileDrag;
    Aircraft.wingTaper = 3.0f;
    CalculateAirframe();
    EvaluateAircraftPolar();
    EXPECT_NE(Aircraft.wingProfileDrag, rectangular);
}

TEST_F(ModelTest, WithoutTailArmTheRootChordsAreInputs) {
    // A zero arm turns off the sizing of the tails, so their areas follow from the entered chords:
    // 2 × 0.5 = 1.0 and 1 × 0.75 = 0.75.
    Aircraft.tailArmFraction = 0.0f;
    CalculateAircraft();
    EXPECT_FLOAT_EQ(Aircraft.htRootChord, 0.5f);
    EXPECT_FLOAT_EQ(Aircraft.vtRootChord, 1.0f);
    EXPECT_NEAR(Aircraft.htArea, 1.0, 1e-6);
    EXPECT_NEAR(Aircraft.vtArea, 0.75, 1e-6);
}

TEST_F(ModelTest, EnteredTakeoffMassIsNeverChanged) {
    Aircraft.massFromBudget = 0;
    Aircraft.takeoffMass = 450.5f;
    // Structure and fuel get values no budget would produce, so any write to them shows. The
    // second pass matters because climb fuel enters only once a climb rate exists.
    Aircraft.structureMass = 7.0f;
    Aircraft.fuelMass = 3.0f;
    CalculateAircraft();
    CalculateAircraft();
    EXPECT_FLOAT_EQ(Aircraft.takeoffMass, 450.5f);
    EXPECT_FLOAT_EQ(Aircraft.structureMass, 7.0f);
    EXPECT_FLOAT_EQ(Aircraft.fuelMass, 3.0f);
}

TEST_F(ModelTest, ConstantThrustCruiseFuelUsesTheMinimumDragOfThePreviousPass) {
    Aircraft.engineKind = 1;
    Aircraft.thrustPerEngine = 1000.0f;
    Aircraft.engineCount = 2;
    CalculateAircraft();
    double minDrag = Aircraft.minDrag, climbRate = Aircraft.maxClimbRate;
    // Running the budget alone makes it use the drag and climb rate just saved. A whole
    // calculation would replace both before they could be compared.
    UpdateMassBudget();
    double climbHours = 2000.0 / climbRate / 3600.0;
    EXPECT_NEAR(Aircraft.cruiseFuelMass, Aircraft.fuelPerThrustHour * minDrag * 1.0, 1e-4);
    EXPECT_NEAR(Aircraft.climbFuelMass, Aircraft.fuelPerThrustHour * 1000.0 * climbHours * 2, 1e-4);
}

TEST(FrictionCoefficient, FollowsTheTwoLinesAndTheFloor) {
    const double viscosity = 0.0000145;
    struct Case {
        double reynolds, expected;
    } cases[] = {
        {6000000, 0.00333}, {12000000, 0.00287}, {0, 0.00379}, {24000000, 0.00247}, {1e9, 0.002},
    };
    // The length is chosen to give the wanted Reynolds number at speed 20; 6 million needs 4.35 m.
    // The points at 0, 6 and 12 million lie on one line, falling 0.00046 per 6 million. Continued
    // to 24 million it would give 0.00195, so the expected 0.00247 belongs to the flatter second
    // line.
    for (const Case& c : cases)
        EXPECT_NEAR(FrictionCoefficient(20.0, c.reynolds * viscosity / 20.0), c.expected, 2e-7)
            << "Re " << c.reynolds;
}

TEST_F(CalculatedModelTest, DragCoefficientIsClampedToTheLiftRange) {
    EvaluateAircraftPolar();
    const AircraftParams& a = Aircraft;
    // At the top of the lift range four times the wing profile drag comes on top of cx0 and the
    // induced part. At zero lift only cx0 remains.
    double atMax = a.inducedCoefficient * a.cyMax * a.cyMax + a.cx0 + 4 * a.wingProfileDrag;
    EXPECT_NEAR(DragCoefficient(a.cyMax), atMax, 1e-6);
    EXPECT_NEAR(DragCoefficient(a.cyMax + 3.0), atMax, 1e-6);
    EXPECT_DOUBLE_EQ(DragCoefficient(-5.0), DragCoefficient(a.cyMin));
    EXPECT_NEAR(DragCoefficient(0.0), a.cx0, 1e-7);
}

TEST_F(CalculatedModelTest, FlapsRaiseLiftAndProfileDrag) {
    struct Case {
        int16_t kind;
        double dCy0, dCyMax, dDrag;  // at 60 degrees, full-span flaps
    } cases[] = {{0, 1.2, 1.0, 0.17}, {1, 1.25, 0.9, 0.127}, {7, 0.0, 0.0, 0.0}};
    for (const Case& c : cases) {
        // The previous round left its flaps down, so the clean drag is evaluated again with the
        // angle at zero.
        Aircraft.flapKind = 1;
        Aircraft.flapAngle = 0.0f;
        EvaluateAircraftPolar();
        double cleanDrag = Aircraft.wingProfileDrag;
        Aircraft.flapKind = c.kind;
        Aircraft.flapAngle = 60.0f;
        EvaluateAircraftPolar();
        // 0.2 and 1.5 are the values without flaps. Kind 7 matches no known flap and must add
        // nothing, even at 60 degrees.
        EXPECT_NEAR(Aircraft.cy0 - 0.2, c.dCy0, 1e-6) << c.kind;
        EXPECT_NEAR(Aircraft.cyMax - 1.5, c.dCyMax, 1e-6) << c.kind;
        EXPECT_NEAR(Aircraft.wingProfileDrag - cleanDrag, c.dDrag, 1e-6) << c.kind;
    }
}

TEST_F(ModelTest, CanopyDragStartsOnlyWithACanopyArea) {
    CalculateAirframe();
    EvaluateAircraftPolar();
    float withoutCanopy = Aircraft.cx0;
    Aircraft.canopyArea = 0.8f * Aircraft.canopyHeight * Aircraft.fuselageWidth;
    EvaluateAircraftPolar();
    // Only the polar is evaluated again, so the wing area is unchanged and the whole difference is
    // the canopy's own term.
    EXPECT_NEAR(Aircraft.cx0 - withoutCanopy, 0.04 * Aircraft.canopyArea / Aircraft.wingArea, 1e-6);
}

// Inputs that make a divisor zero or a root negative: the calculation finishes, the
// results it cannot compute are NaN, and nothing is infinite.
TEST_F(ModelTest, ImpossibleInputsGiveNaNResultsWithoutStopping) {
    struct Case {
        const char* name;
        std::function<void()> set;
        // Names one result that must be NaN; other results may be NaN as well.
        const char* invalidField;
    } cases[] = {
        {"zero span", [] { Aircraft.wingSpan = 0; }, "aspectRatio"},
        {"zero chord", [] { Aircraft.wingRootChord = 0; }, "outerAspectRatio"},
        {"zero taper", [] { Aircraft.wingTaper = 0; }, "outerWingArea"},
        {"taper below one", [] { Aircraft.wingTaper = 0.5f; }, "liftSlope"},
        {"zero fuselage length", [] { Aircraft.fuselageLength = 0; }, "htArea"},
        {"zero fuselage width", [] { Aircraft.fuselageWidth = 0; Aircraft.tailArmFraction = 0; },
         "cx0"},
        {"zero tail span", [] { Aircraft.htSpan = 0; }, "htRootChord"},
        {"extra mass 100 %", [] { Aircraft.extraMassPercent = 100; }, "takeoffMass"},
        {"zero nominal speed", [] { Aircraft.nominalSpeed = 0; }, "maxSpeed"},
    };
    for (const Case& c : cases) {
        StartModel();
        c.set();
        // Repeated passes carry the NaN into the next pass through masses and tail areas, where it
        // must not turn into infinity.
        for (int pass = 0; pass < 3; ++pass) CalculateAircraft();
        EXPECT_TRUE(std::isnan(FieldValue(c.invalidField))) << c.name;
        for (int i = 0; i < kAircraftFieldCount; ++i) {
            const AircraftField& f = kAircraftFields[i];
            if (f.type == FieldType::Real) {
                EXPECT_FALSE(std::isinf(Aircraft.*f.real)) << c.name << " " << f.name;
            }
        }
        EXPECT_GE(Aircraft.sweepCount, 1) << c.name;
        // Comparisons with NaN are false, so a sweep that waits for one to become true could run
        // on; its count must stay within bounds.
        EXPECT_LE(Aircraft.sweepCount, 300) << c.name;
    }
}

// Settling leaves the take-off out of the passes before the last; the record it leaves
// must be, byte for byte, that of whole calculations repeated until the take-off mass
// and both tail areas change by less than a millionth, after the same number of passes.
TEST_F(ModelTest, SettlingGivesTheRecordOfWholeCalculationsRepeated) {
    struct Case {
        const char* name;
        std::function<void()> set;
    } cases[] = {
        {"the default aircraft", [] {}},
        {"a biplane", [] { Aircraft.wingLayout = 2, Aircraft.wingSpan = 5.0f, Aircraft.enginePower = 22000; }},
        {"two constant-thrust engines", [] { Aircraft.engineKind = 1, Aircraft.thrustPerEngine = 300, Aircraft.engineCount = 2; }},
        {"an entered take-off mass", [] { Aircraft.massFromBudget = 0, Aircraft.takeoffMass = 420; }},
        {"take-off flaps and a tapered wing", [] { Aircraft.takeoffFlapAngle = 20, Aircraft.wingTaper = 2.0f; }},
        {"an engine too weak to take off", [] { Aircraft.enginePower = 2500; }},
        {"impossible inputs", [] { Aircraft.extraMassPercent = 100; }},
    };
    auto settled = [](float before, float after) {
        // Equality comes first because a value staying at zero fails the relative test, 0 < 0. Two
        // NaNs count as settled, otherwise the impossible inputs would run to the limit of 100
        // passes. For a mass of 315 the allowed change is about 0.0003.
        return after == before || (std::isnan(before) && std::isnan(after)) ||
               std::fabs(double(after) - before) < 1e-6 * std::fabs(double(before));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartModel();
        c.set();
        // Both ways must begin from the same bytes, since each pass builds on results left in the
        // record.
        const AircraftParams start = Aircraft;
        int expectedPasses = 1;
        for (;; ++expectedPasses) {
            const AircraftParams before = Aircraft;
            CalculateAircraft();
            if ((settled(before.takeoffMass, Aircraft.takeoffMass) && settled(before.htArea, Aircraft.htArea) &&
                 settled(before.vtArea, Aircraft.vtArea)) ||
                expectedPasses >= 100)
                break;
        }
        const AircraftParams expected = Aircraft;
        Aircraft = start;
        int passes = 0;
        // Settling must report success for the impossible inputs too, where the masses settle as
        // NaN.
        EXPECT_TRUE(SettleAircraft(passes));
        EXPECT_EQ(passes, expectedPasses);
        // Comparing bytes lets equal NaN results match, which a comparison of values would reject.
        EXPECT_EQ(std::memcmp(&Aircraft, &expected, sizeof expected), 0);
    }
}
