// The drawing area and the menu panel area: clearing, frame, window marker, the windows
// they leave current.
#include <gtest/gtest.h>

#include "device/screen_device.h"
#include "platform/platform.h"
#include "ui/text.h"
#include "ui/ui_toolkit.h"
#include "ui_fixture.h"

namespace {

struct WindowCall {
    int x1, y1, x2, y2;
    bool operator==(const WindowCall&) const = default;
};
std::vector<WindowCall> windows;
void RecordWindow(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    windows.push_back({x1, y1, x2, y2});
    ScreenDevice.SetWindow(x1, y1, x2, y2);
}

class ScreenAreasTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        windows.clear();
        Device.SetWindow = RecordWindow;
    }
};

TEST_F(ScreenAreasTest, ClearDrawingAreaResetsTheWindowAndDrawsFrameAndMarker) {
    DrawingWindow = DrawingWindowRecord{};
    DrawingWindow.markerColour = 14;
    // Something drawn before is cleared.
    Device.SetWindow(0, 0, 639, 479);
    Device.SetColor(4);
    Device.Line(100, 100, 200, 100);
    windows.clear();
    ClearDrawingArea();
    const DrawingWindowRecord& w = DrawingWindow;
    EXPECT_EQ((std::vector<int>{w.screenMaxX, w.screenMaxY, w.drawingHeight, w.windowLeft, w.windowTop,
                                w.windowWidth, w.windowHeight, w.pixelCentre[0], w.pixelCentre[1]}),
              (std::vector<int>{639, 479, 423, 0, 0, 639, 423, 318, 210}));
    EXPECT_EQ(windows, (std::vector<WindowCall>{{0, 0, 639, 422}, {1, 1, 638, 421}}));
    EXPECT_EQ(CountColour(100, 100, 200, 100, 4), 0);
    // A frame three pixels thick around (0, 0)-(637, 420) in the window frame colour.
    EXPECT_EQ(platform::PixelAt(300, 0), 9);
    EXPECT_EQ(platform::PixelAt(300, 1), 9);
    EXPECT_EQ(platform::PixelAt(637, 200), 9);
    EXPECT_EQ(platform::PixelAt(300, 420), 9);
    EXPECT_EQ(platform::PixelAt(300, 421), 9);
    EXPECT_EQ(platform::PixelAt(300, 423), 0);
    // The marker in the inner window (origin 1, 1): a 7 x 8 block in the marker colour at
    // x 2..8, y 2..9, and a "0" in white in the black bar beside it.
    EXPECT_EQ(CountColour(3, 3, 9, 10, 14), 7 * 8);
    EXPECT_GT(CountColour(10, 3, 25, 10, 15), 0);
    EXPECT_EQ(CountColour(3, 11, 26, 11, 14) + CountColour(3, 11, 26, 11, 9), 0);
    EXPECT_EQ(Device.GetColor(), 15);
}

TEST_F(ScreenAreasTest, MarkerShowsItsNumberInTheBarBesideTheBlock) {
    StartRecording();
    DrawWindowMarker();
    StopRecording();
    EXPECT_TRUE(RecordedText("0", 9, 9, 15));
}

TEST_F(ScreenAreasTest, ClipProceduresUseTheWindowRecord) {
    DrawingWindow.windowLeft = 320;
    DrawingWindow.windowTop = 10;
    DrawingWindow.windowWidth = 300;
    DrawingWindow.windowHeight = 200;
    FrameInset = 2;
    ClipToWindow();
    ClipToInnerWindow();
    EXPECT_EQ(windows, (std::vector<WindowCall>{{320, 10, 620, 209}, {322, 12, 618, 207}}));
}

TEST_F(ScreenAreasTest, ClearPanelAreaFillsThePanelAndStaysThere) {
    PanelColor = 1;
    ClearPanelArea();
    EXPECT_EQ(windows, (std::vector<WindowCall>{{0, 423, 639, 479}}));
    EXPECT_EQ(CountColour(0, 423, 639, 479, 1), 640 * 57);
    EXPECT_EQ(platform::PixelAt(100, 421), 9);  // the frame above stays
    EXPECT_EQ(Device.GetColor(), TextColor);
}

TEST_F(ScreenAreasTest, FillPanelBoxFillsAFourSidedPolygon) {
    PanelColor = 5;
    Device.SetWindow(0, 0, 639, 479);
    FillPanelBox(100, 100, 109, 104);
    EXPECT_EQ(CountColour(100, 100, 109, 104, 5), 50);
    EXPECT_EQ(CountColour(99, 99, 110, 105, 5), 50);
    EXPECT_EQ(Device.GetColor(), TextColor);
}

}  // namespace
