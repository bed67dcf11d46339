// The JSON form of the aircraft.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "device/device_table.h"
#include "files/aircraft_json.h"
#include "model/aircraft_fields.h"
#include "model/aircraft_params.h"
#include "model/airframe.h"
#include "model/engine.h"

namespace {

// The calculation is needed on top of the defaults so that the sweep arrays and sweepCount hold
// results.
class AircraftJsonTest : public ::testing::Test {
protected:
    void SetUp() override {
        BindNullDevice();
        InitEngineModel();
        SetAircraftDefaults();
        CalculateAircraft();
    }
};

// The text after "name": up to the next "," at the end of a line or the closing brace.
std::string Member(const std::string& json, const std::string& name) {
    // The quotes keep a name from matching the tail of a longer one. The search ends at the line
    // break, not at a comma, so an array comes back whole; this relies on each member standing on
    // a line of its own.
    std::string key = "\"" + name + "\": ";
    std::size_t start = json.find(key);
    if (start == std::string::npos) return "<missing>";
    start += key.size();
    std::size_t end = json.find('\n', start);
    std::string value = json.substr(start, end - start);
    if (!value.empty() && value.back() == ',') value.pop_back();
    return value;
}

}  // namespace

TEST_F(AircraftJsonTest, HoldsEveryFieldUnderItsName) {
    std::string json = AircraftJson(4);
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.substr(json.size() - 2), "}\n");
    EXPECT_EQ(Member(json, "passes"), "4");
    EXPECT_EQ(Member(json, "fileTitle"), "\"Самолет\"");
    // 6.6f widened to double is about 6.5999999, so this also checks that numbers are written with
    // no more digits than a float needs.
    EXPECT_EQ(Member(json, "wingSpan"), "6.6");
    EXPECT_EQ(Member(json, "wingLayout"), "1");
    EXPECT_EQ(Member(json, "sweepCount"), std::to_string(Aircraft.sweepCount));
    for (int i = 0; i < kAircraftFieldCount; ++i)
        EXPECT_NE(Member(json, kAircraftFields[i].name), "<missing>") << kAircraftFields[i].name;
}

TEST_F(AircraftJsonTest, SweepArraysHoldSweepCountValues) {
    std::string sweep = Member(AircraftJson(1), "sweepDrag");
    ASSERT_EQ(sweep.front(), '[');
    ASSERT_EQ(sweep.back(), ']');
    // n values have n - 1 commas between them: [1, 2, 3] has two.
    int commas = 0;
    for (char c : sweep) commas += c == ',';
    EXPECT_EQ(commas + 1, Aircraft.sweepCount);
}

TEST_F(AircraftJsonTest, ValuesThatCannotBeComputedAreNullAndPassesMayBeLeftOut) {
    Aircraft.takeoffMass = NAN;
    // JSON has no NaN or infinity. Element 1 is the first one written, so its null must directly
    // follow the bracket.
    Aircraft.sweepDrag[1] = INFINITY;
    FileTitle = "a \"quoted\" \\ title";
    // A negative count leaves the passes member out altogether instead of writing -1.
    std::string json = AircraftJson(-1);
    EXPECT_EQ(Member(json, "takeoffMass"), "null");
    EXPECT_EQ(Member(json, "sweepDrag").substr(0, 6), "[null,");
    EXPECT_EQ(Member(json, "passes"), "<missing>");
    EXPECT_EQ(Member(json, "fileTitle"), "\"a \\\"quoted\\\" \\\\ title\"");
}
