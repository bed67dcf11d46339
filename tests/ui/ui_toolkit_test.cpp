// UI toolkit start-up and shutdown: the do-nothing device, the colours, the fonts.
#include "ui/ui_toolkit.h"

#include <gtest/gtest.h>

#include "device/device_table.h"
#include "ui/stroke_font.h"
#include "ui/text.h"

namespace {

// Checks that start-up brings the toolkit's globals, the device table and the stroke font to a
// known state whatever they held before, and that shutdown gives the font tables back. No screen
// is opened, so the drawing calls run against the stubs. The state is global, so TearDown shuts
// the toolkit down after each case, also where the case has already done so itself.
class UiToolkitTest : public ::testing::Test {
protected:
    void TearDown() override { ShutdownUiToolkit(); }
};

TEST_F(UiToolkitTest, StartUpSetsTheDefaultsAndTheDoNothingDevice) {
    // Each value differs from its default, so a variable that start-up failed to set would show.
    TextColor = PanelColor = ButtonLightColor = ButtonShadeColor = WindowFrameColor = 3;
    FrameInset = 4;
    InputLayout = 1;
    TextEscapeMode = 2;
    Device = DeviceTable{};
    InitUiToolkit();
    EXPECT_EQ((std::vector<int>{TextColor, PanelColor, ButtonLightColor, ButtonShadeColor, WindowFrameColor,
                                FrameInset, InputLayout, TextEscapeMode}),
              (std::vector<int>{15, 0, 9, 9, 9, 1, 0, 0}));
    EXPECT_EQ(Device.GetKey(), 32);
    EXPECT_FALSE(Device.KeyPressed());
    EXPECT_FALSE(Device.MousePresent());
    EXPECT_EQ(Device.GetMaxX(), 0);
    EXPECT_EQ(Device.GetMaxY(), 0);
    // Text before the screen device is bound draws through the stubs, harmlessly.
    DrawTextAt("ABC", 10, 20, 7, 7);
    ClearPanelArea();
}

TEST_F(UiToolkitTest, FontOneIsACopyOfFontZero) {
    InitUiToolkit();
    for (int code = 0; code < 256; ++code) {
        // Font 1 starts 256 entries after font 0: '0' is code 48 and its copy is entry 304.
        EXPECT_EQ(StrokeFont.pointCounts[code + 256], StrokeFont.pointCounts[code]) << code;
        EXPECT_EQ(StrokeFont.firstPoints[code + 256], StrokeFont.firstPoints[code]) << code;
    }
    EXPECT_EQ(StrokeFont.pointCounts[int{'0'}], 9);
}

TEST_F(UiToolkitTest, ShutdownReleasesTheTablesAndStartUpCanRepeat) {
    InitUiToolkit();
    ShutdownUiToolkit();
    EXPECT_EQ(StrokeFont.pointCounts, nullptr);
    EXPECT_EQ(StrokeFont.firstCoordinates, nullptr);
    ShutdownUiToolkit();  // a second shutdown is harmless
    InitUiToolkit();
    InitUiToolkit();
    EXPECT_EQ(StrokeFont.pointCounts[int{'-'}], 2);
}

}  // namespace
