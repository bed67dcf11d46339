// Test fixture for the UI toolkit: the toolkit over the headless screen device, key
// scripts, a recorder of the pen moves and lines that reach the device, and pixel probes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "device/device_table.h"
#include "support/headless_fixture.h"

// One pen action as the device received it (window-relative pixels).
struct PenAction {
    enum Kind { kMove, kLine, kColour } kind;
    int x, y;  // for kColour, x is the colour
    bool operator==(const PenAction&) const = default;
};

// Every MoveTo, LineTo and SetColor since StartRecording, in order; the calls still reach
// the screen.
extern std::vector<PenAction> Recorded;
void StartRecording();
void StopRecording();

// The pen actions DrawTextAt makes for this text, drawn nowhere.
std::vector<PenAction> TextActions(std::string_view text, int x, int baseline, int height = 7,
                                   int width = 7);
// True when the recorded actions contain those of the text drawn at (x, baseline) right
// after the colour was set to `colour` (the last colour set before them).
bool RecordedText(std::string_view text, int x, int baseline, int colour);

class UiTest : public HeadlessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Drops the keys and script actions left over from a previous case.
    void ResetKeys();
    // When the script is used up, the next read gets Enter instead of Esc, so that
    // procedures that only end on Enter end.
    void EndScriptWithEnter();

    // Pixels of a colour in the screen rectangle (inclusive).
    int CountColour(int x1, int y1, int x2, int y2, int colour);
    // Pixels that are not background in the screen rectangle.
    int CountDrawn(int x1, int y1, int x2, int y2);
    int PanelTop() const;  // screen row where the menu panel starts
};
