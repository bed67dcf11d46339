// Test fixture of the aircraft screens: the program's subsystems brought up headless in
// the start-up order, in a fresh temporary directory (the display list pages there),
// and a recorder that stands in for the kernel's OutputList hook and keeps every batch.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/headless_fixture.h"
#include "support/scratch_directory.h"

struct RecordedPoint {
    float x, y, z;
};

struct RecordedText {
    std::string text;    // CP866
    float coords[9];     // origin, baseline end, top
};

struct RecordedBatch {
    int16_t colour;
    std::vector<std::vector<RecordedPoint>> polylines;
    std::vector<RecordedText> texts;
};

// The batch now in the display list, with the current drawing colour.
RecordedBatch CurrentBatch();

// Every batch output since the recorder was installed.
extern std::vector<RecordedBatch> RecordedBatches;
// Replaces the OutputList hook by one that records (and, with `draw`, also outputs).
void RecordOutput(bool draw);

// All points of the batches finite and in the plane z = 0.
::testing::AssertionResult AllPointsFlatAndFinite(const std::vector<RecordedBatch>& batches);

// An aircraft of a table of cases: the defaults with one change.
struct AircraftCase {
    const char* what;
    void (*change)();
};

// The engine model and the defaults started afresh, then the case's change.
void StartAircraft(const AircraftCase& c);

class ScreenTest : public HeadlessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    ScratchWorkingDirectory scratch{"screens-test"};  // the display list pages here
};
