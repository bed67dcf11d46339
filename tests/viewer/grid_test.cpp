// The grid: which spacings draw, the column limit, the "X" command, erasing and the
// interruption by a key.
#include "headless_viewer.h"
#include "platform/platform.h"
#include "ui/text.h"
#include "viewer/grid.h"
#include "viewer/menu.h"
#include "viewer/view_state.h"
#include "viewer/views.h"

namespace {

// Counts the dots DrawGrid puts on the screen by replacing Device.PutPixel with a counter that
// still passes the pixels on. SetUp makes one world unit one pixel and aligns the plane with the
// screen, so the expected counts follow from the window size alone. The counter is global and is
// set to zero right before the drawing that is to be measured.
int PutPixelCalls = 0;
void (*ScreenPutPixel)(int16_t, int16_t, int16_t) = nullptr;
void CountPutPixel(int16_t x, int16_t y, int16_t colour) {
    ++PutPixelCalls;
    ScreenPutPixel(x, y, colour);
}

class Grid : public HeadlessViewer {
protected:
    void SetUp() override {
        HeadlessViewer::SetUp();
        LikeTheShell();
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) View.rotation[i][j] = View.planeAxes[i][j] = i == j;
        View.scaleX = View.scaleY = View.scaleZ = 1;
        View.viewCentre[0] = View.viewCentre[1] = 0;
        View.showGrid = 1;
        // The base SetUp has bound the screen device by now, so this saves the real procedure;
        // TearDown puts it back before the base class shuts down.
        ScreenPutPixel = Device.PutPixel;
        Device.PutPixel = CountPutPixel;
        PutPixelCalls = 0;
    }
    void TearDown() override {
        Device.PutPixel = ScreenPutPixel;
        HeadlessViewer::TearDown();
    }
    int DotsDrawnWith(float spacing) {
        SetGridStep(spacing);
        PutPixelCalls = 0;
        DrawGrid(15);
        return PutPixelCalls;
    }
};

TEST_F(Grid, SpacingAgainstScaleAndColumnLimit) {
    struct Case { float spacing; int dots; };
    // 639 x 422 window at one unit per pixel: nb = round(422 / s * 1.2).
    const Case cases[] = {{4, 0}, {8, 0}, {10, 77 * 51}, {20, 38 * 25}, {0, 0}, {-10, 0}};
    for (const Case& c : cases) EXPECT_EQ(DotsDrawnWith(c.spacing), c.dots) << c.spacing;
    View.showGrid = 0;
    EXPECT_EQ(DotsDrawnWith(20), 0);
}

TEST_F(Grid, FiveUnitsApartInASmallWindow) {
    SelectWindow(4);
    // Set after the window is chosen, so that one pixel is one unit whatever view the choice
    // brings in.
    View.scaleX = View.scaleY = 1;
    View.viewCentre[0] = View.viewCentre[1] = 0;
    Device.SetWindow(0, 0, DrawingWindow.screenMaxX, DrawingWindow.screenMaxY);
    Device.ClearWindow();
    ClipToInnerWindow();
    EXPECT_GT(DotsDrawnWith(5), 0);
    int sx, sy;
    ScreenOfWorld(0, 0, 0, sx, sy);
    for (int k = -3; k <= 3; ++k) {
        EXPECT_EQ(platform::PixelAt(sx + 5 * k, sy), 15) << k;
        EXPECT_EQ(platform::PixelAt(sx + 5 * k + 2, sy), 0) << k;
        EXPECT_EQ(platform::PixelAt(sx, sy + 5 * k), 15) << k;
    }
    DrawGrid(15);  // drawn twice: gone
    EXPECT_EQ(platform::PixelAt(sx, sy), 0);
}

TEST_F(Grid, AWaitingKeyStopsAfterOneColumn) {
    SetGridStep(10);
    PutPixelCalls = 0;
    platform::PushKey('a', 0);
    DrawGrid(15);
    // 51 dots are one full column at spacing 10: the key is looked at between columns, not between
    // dots.
    EXPECT_EQ(PutPixelCalls, 51);
}

TEST_F(Grid, StepCommandSetsGridAndCursorSteps) {
    struct Case { const char* keys; float grid, cursor; int16_t shown; };
    // A step of 0 turns the dots off but leaves the cursor step at 10, since a cursor needs a step
    // to move. In the last case the first Esc cancels the prompt and the second leaves the menu.
    const Case cases[] = {
        {"X \"20\" Enter Esc", 20, 20, 1},
        {"X \"0\" Enter Esc", 0, 10, 1},
        {"X \"30\" Esc Esc", 7, 10, 0},  // cancelled: as before
    };
    for (const Case& c : cases) {
        SetGridStep(7);
        for (float& s : View.cursorStep) s = 10;
        View.showGrid = 0;
        Keys(c.keys);
        EXPECT_EQ(Choose(), 27) << c.keys;
        EXPECT_EQ(View.gridStep[0], c.grid) << c.keys;
        EXPECT_EQ(View.gridStep[2], c.grid) << c.keys;
        EXPECT_EQ(View.cursorStep[3], c.cursor) << c.keys;
        EXPECT_EQ(View.showGrid, c.shown) << c.keys;
    }
}

}  // namespace
