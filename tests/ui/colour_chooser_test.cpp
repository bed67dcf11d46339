// The colour chooser: moving the selection, confirming and cancelling, the value mode.
#include "ui/colour_chooser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "base/cp866.h"
#include "base/numbers.h"
#include "platform/platform.h"
#include "ui/text.h"
#include "ui/ui_toolkit.h"
#include "ui_fixture.h"

namespace {

class ColourChooserTest : public UiTest {
protected:
    std::array<int16_t, 16> values{};
    int16_t Choose(std::string_view script, int16_t preselected, int16_t valueMode = 0) {
        ResetKeys();
        Keys(script);
        int16_t colour = preselected;
        ChooseColour("Толщина"_cp, valueMode, colour, values.data());
        return colour;
    }
};

TEST_F(ColourChooserTest, SelectionConfirmAndCancel) {
    const struct {
        const char* script;
        int16_t preselected, expected;
    } cases[] = {
        {"Enter", 0, 0},                         // colour 0 only when preselected and kept
        {"Right Left Enter", 0, 1},              // Left does not go back to 0
        {"Left Left Enter", 3, 1},
        {"Left Enter", 1, 1},
        {"Right Enter", 15, 15},
        {"Right Right ]", 7, 9},
        {"Right Esc", 7, -1},
        {"Right [", 7, -1},
        {"х", 4, -1},                            // the Cyrillic letter on the "[" key
        {"Space", 5, 5},                         // without value mode a blank confirms
        {"click 1 1", 6, 6},
        {"a b Right click-right 1 1", 6, 7},     // other keys are ignored
        {"Enter", 40, 15},                       // a preselection out of range is held in 0..15
        {"Enter", -3, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Choose(c.script, c.preselected), c.expected) << c.script;
}

TEST_F(ColourChooserTest, ValuesChangeOnlyInValueModeAndStayChangedOnCancel) {
    values.fill(10);
    EXPECT_EQ(Choose("Up Up Right Down Esc", 3, 1), -1);
    EXPECT_EQ(values[3], 12);
    EXPECT_EQ(values[4], 9);
    EXPECT_EQ(Choose("Up Up Enter", 3, 0), 3);
    EXPECT_EQ(values[3], 12);
    values[5] = 32767;
    EXPECT_EQ(Choose("Up Enter", 5, 1), 5);
    EXPECT_EQ(values[5], 32767);  // held at the 16-bit limit
}

TEST_F(ColourChooserTest, BlankInValueModeTypesTheValueThenRedraws) {
    values.fill(1);
    const struct {
        const char* script;
        int16_t expected;
    } cases[] = {{"Space \"7.5\" Enter Enter", 8}, {"Space Esc Enter", 1}, {"Space \"-2.5\" Enter Enter", -2}};
    for (const auto& c : cases) {
        values[2] = 1;
        EXPECT_EQ(Choose(c.script, 2, 1), 2) << c.script;
        EXPECT_EQ(values[2], c.expected) << c.script;
    }
}

TEST_F(ColourChooserTest, PanelShowsSwatchesNumbersMarkAndValues) {
    values.fill(3);
    values[15] = -12;
    ResetKeys();
    Keys("Right Enter");
    int16_t colour = 4;
    StartRecording();
    ChooseColour("Pen"_cp, 1, colour, values.data());
    StopRecording();
    EXPECT_EQ(colour, 5);
    const int top = PanelTop();
    // On a 640-pixel screen the swatches start 83 pixels in, so that the last one ends,
    // frame and all, on the screen's last column.
    const int origin = 83;
    for (int k = 1; k < 16; ++k) {
        const int left = 35 * k + origin, right = left + 31;
        EXPECT_EQ(CountColour(left + 1, top + 3, right - 1, top + 15, k), 30 * 13) << k;
        EXPECT_EQ(platform::PixelAt(left, top + 9), TextColor) << k;  // the frame
        EXPECT_EQ(platform::PixelAt(right, top + 9), TextColor) << k;
        EXPECT_TRUE(RecordedText(FormatInt(k, 2), left + 6, 25, TextColor)) << k;
    }
    EXPECT_EQ(35 * 15 + origin + 31, 639);
    EXPECT_TRUE(RecordedText(" Цвет"_cp, 1, 25, TextColor));
    EXPECT_TRUE(RecordedText("Pen"_cp, 1, 39, TextColor));
    EXPECT_TRUE(RecordedText("=====", 35 * 4 + origin, 32, TextColor));
    EXPECT_TRUE(RecordedText("=====", 35 * 4 + origin, 32, PanelColor));
    EXPECT_TRUE(RecordedText("=====", 35 * 5 + origin, 32, TextColor));
    std::string line;
    for (int k = 0; k < 16; ++k) line += k == 15 ? "  -12" : "    3";
    EXPECT_TRUE(RecordedText(line.substr(0, 80), 70, 39, TextColor));
    // The inner drawing window is current afterwards.
    Device.PutPixel(0, 0, 12);
    EXPECT_EQ(platform::PixelAt(1, 1), 12);
}

}  // namespace
