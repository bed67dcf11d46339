// Navigation through the menu's key loop, on the headless screen: zoom, pan, rotation,
// step modes, fit, window zoom, the working plane, colour schemes and the hooks.
#include <cmath>
#include <cstring>

#include "base/cp866.h"
#include "headless_viewer.h"
#include "platform/platform.h"
#include "ui/ui_toolkit.h"
#include "viewer/app_hooks.h"
#include "viewer/menu.h"
#include "viewer/navigation.h"
#include "viewer/view_state.h"

namespace {

// Gives the viewer commands as scripted keys to the menu loop and compares the view before and
// after. The scripts end with Esc, which leaves the menu, except where the command's own key does
// that. LikeTheShell fits the test picture in the window at the start, so pans, zooms and turns
// begin from a known scale and centre, and the draw counter shows how often the picture was
// redrawn. The last two cases leave the key loop aside and check screen sizes and the zoom about
// the pointer.
class Navigation : public HeadlessViewer {
protected:
    void SetUp() override {
        HeadlessViewer::SetUp();
        LikeTheShell();
    }
};

TEST_F(Navigation, FitShowsTheWholeSquareCentred) {
    EXPECT_NEAR(View.viewCentre[0], 50, 1e-3);
    EXPECT_NEAR(View.viewCentre[1], 50, 1e-3);
    // Scale is world units per pixel. The square is as high as it is wide, so the window height
    // sets the limit: 100 units over 422 - 7 pixels, about 0.241.
    EXPECT_NEAR(View.scaleY, 100.0 / (DrawingWindow.windowHeight - 7), 1e-6);
    EXPECT_EQ(PixelAtWorld(0, 0, 0), 15);
    EXPECT_EQ(PixelAtWorld(100, 100, 0), 15);
    EXPECT_EQ(PixelAtWorld(50, 20, 0), 0);
    int sx, sy;
    ScreenOfWorld(10, 50, 0, sx, sy);  // the text AB sits between y 40 and 60
    // The text is 40 units wide, about 170 pixels, and the 40 rows below y = 50 cover its lower
    // half.
    EXPECT_GT(CountPixels(sx, sy, sx + 170, sy + 40, 15), 20);
}

TEST_F(Navigation, PgUpThenPgDnGivesTheScaleBack) {
    const float scale = View.scaleX;
    Keys("PgUp Esc");
    EXPECT_EQ(Choose(), 27);
    // A smaller scale means a larger picture, so PgUp divides it by 1.5 and PgDn multiplies it.
    EXPECT_NEAR(View.scaleX, scale / 1.5, 1e-6);
    Keys("PgDn Esc");
    Choose();
    EXPECT_NEAR(View.scaleX, scale, 1e-6);
    EXPECT_FLOAT_EQ(View.windowViews[1].scaleX, View.scaleX);  // stored before the redraw
}

TEST_F(Navigation, PgUpStopsAtTheSmallestScaleAndPgDnBeforeInfinity) {
    View.scaleX = View.scaleY = View.scaleZ = 0.000001f;
    Keys("PgUp Esc");
    Choose();
    EXPECT_FLOAT_EQ(View.scaleX, 0.000001f);
    View.scaleX = View.scaleY = View.scaleZ = 3e38f;
    // 3e38 * 1.5 would be more than a float can hold, so PgDn changes nothing and PgUp then gives
    // 3e38 / 1.5 = 2e38.
    Keys("PgDn PgUp Esc");
    Choose();
    EXPECT_FLOAT_EQ(View.scaleX, 2e38f);
}

// The signs are those of the view centre, which moves against the picture: Up lifts the picture,
// so v goes down.
struct PanCase {
    const char* keys;
    double du, dv;  // centre change in pan steps times scale (u, v)
};

TEST_F(Navigation, PanSteps) {
    const PanCase cases[] = {
        {". Up Esc", 0, -1}, {". Down Esc", 0, 1}, {". Left Esc", 1, 0}, {". Right Esc", -1, 0},
        {"Ctrl-Up Esc", 0, -1},  // arrows rotate after ",", so Ctrl-arrows pan
    };
    for (const PanCase& c : cases) {
        // The Ctrl-Up case starts with the arrows set to rotate; if Ctrl did not swap the two
        // meanings, it would turn the view and leave the centre alone.
        View.arrowsRotate = c.keys[0] == '.' ? 0 : 1;
        const float u = View.viewCentre[0], v = View.viewCentre[1];
        Keys(c.keys);
        Choose();
        // The step is a whole number of pixels, so the division drops the remainder: 639 / 4 is
        // 159 pixels, then times the scale.
        EXPECT_NEAR(View.viewCentre[0] - u, c.du * (DrawingWindow.windowWidth / 4) * View.scaleX, 1e-3) << c.keys;
        EXPECT_NEAR(View.viewCentre[1] - v, c.dv * (DrawingWindow.windowHeight / 4) * View.scaleY, 1e-3) << c.keys;
    }
}

TEST_F(Navigation, UpMovesThePictureUpByAQuarterWindow) {
    int x0, y0, x1, y1;
    ScreenOfWorld(0, 0, 0, x0, y0);
    Keys("Up Esc");
    Choose();
    ScreenOfWorld(0, 0, 0, x1, y1);
    EXPECT_EQ(x1, x0);
    // Screen rows count downwards, so a picture that moved up has the smaller y. One pixel is
    // allowed for rounding.
    EXPECT_NEAR(y0 - y1, DrawingWindow.windowHeight / 4, 1);
    EXPECT_EQ(PixelAtWorld(0, 0, 0), 15);  // redrawn at the new place
}

TEST_F(Navigation, EighthStepThenQuarterAgain) {
    const float u = View.viewCentre[0];
    Keys("> Right Esc");
    Choose();
    EXPECT_NEAR(u - View.viewCentre[0], (DrawingWindow.windowWidth / 8) * View.scaleX, 1e-3);
    EXPECT_EQ(View.panStepX, DrawingWindow.windowWidth / 8);
    // The dot sets the quarter step again and also makes the arrows pan.
    Keys(". Esc");
    Choose();
    EXPECT_EQ(View.panStepX, DrawingWindow.windowWidth / 4);
    EXPECT_EQ(View.arrowsRotate, 0);
}

// The axis is 1, 2 or 3 for x, y or z.
struct TurnCase {
    const char* keys;
    int axis;
    double degrees;  // signed turn
};

// The rotation a key sequence should give, from the identity.
void ExpectedTurn(int axis, double degrees, double r[3][3]) {
    const double s = std::sin(degrees * M_PI / 180), c = std::cos(degrees * M_PI / 180);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r[i][j] = i == j;
    // p and q are the two axes that turn, counted from 0, while the third keeps its 1. For axis 3
    // and 15 degrees they are 0 and 1, so r[0][0] and r[1][1] become 0.966, r[0][1] -0.259 and
    // r[1][0] 0.259.
    const int p = axis == 1 ? 1 : 0, q = axis == 3 ? 1 : 2;
    r[p][p] = c, r[q][q] = c;
    if (axis == 2) r[p][q] = -s, r[q][p] = s;
    else r[p][q] = -s, r[q][p] = s;
}

TEST_F(Navigation, RotationSteps) {
    // After "," the plain arrows turn by 15 degrees and after "<" by 5; after "." the Ctrl-arrows
    // turn instead. Alt turns about the third axis in either mode.
    const TurnCase cases[] = {
        {", Left Esc", 2, 15},    {", Right Esc", 2, -15},  {", Up Esc", 1, -15},
        {", Down Esc", 1, 15},    {"< Left Esc", 2, 5},     {". Ctrl-Up Esc", 1, -15},
        {". Ctrl-Left Esc", 2, 15}, {"Alt-Up Esc", 3, 15},  {"Alt-Right Esc", 3, -15},
    };
    for (const TurnCase& c : cases) {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) View.rotation[i][j] = i == j;
        // The "<" case leaves the sine and cosine of the small step behind, so the 15 degree step
        // is set again for each case.
        View.rotationSin = std::sin(kRotationStep15), View.rotationCos = std::cos(kRotationStep15);
        Keys(c.keys);
        Choose();
        double expected[3][3];
        ExpectedTurn(c.axis, c.degrees, expected);
        EXPECT_TRUE(RotationNear(View.rotation, expected, 1e-6)) << c.keys;
    }
}

TEST_F(Navigation, AnExtendedKeyWithoutFunctionOnlyRedraws) {
    const float scale = View.scaleX, u = View.viewCentre[0];
    const int draws = TestPictureDraws;
    Keys("F1 Esc");
    Choose();
    EXPECT_EQ(TestPictureDraws, draws + 1);
    EXPECT_EQ(View.scaleX, scale);
    EXPECT_EQ(View.viewCentre[0], u);
}

TEST_F(Navigation, FitAfterZoomingComesBack) {
    const float scale = View.scaleX, u = View.viewCentre[0];
    // B works from the extents of the picture, not from the steps taken, so it finds the first
    // view again without undoing them one by one.
    Keys("PgDn PgDn Left B Esc");
    Choose();
    EXPECT_NEAR(View.scaleX, scale, 1e-6);
    EXPECT_NEAR(View.viewCentre[0], u, 1e-4);
}

TEST_F(Navigation, FitWithoutAnExtentsProcedureKeepsTheView) {
    InitAppHooks();  // WID_GRAN back to its default
    // InitAppHooks has reset this hook as well, so the picture has to be hung on it again.
    Hooks.WID_RIS = DrawTestPicture;
    const float scale = View.scaleX;
    // Enter answers the message and must not reach the menu, which would return 13 for it.
    Keys("B Enter Esc");  // the default's message waits for a key
    EXPECT_EQ(Choose(), 27);
    EXPECT_EQ(View.scaleX, scale);
}

TEST_F(Navigation, WindowZoomCancelledAtTheFirstCorner) {
    void (*const mark)(float, float, float) = Hooks.CursorMarkHook;
    const float scale = View.scaleX, u = View.viewCentre[0];
    // The first Esc ends the cursor loop of the zoom, the second leaves the menu.
    Keys("Z Esc Esc");
    EXPECT_EQ(Choose(), 27);
    // A cancelled zoom must leave the cursor's mark procedure as it found it, or later cursor
    // loops would draw the wrong mark.
    EXPECT_EQ(Hooks.CursorMarkHook, mark);
    EXPECT_EQ(View.scaleX, scale);
    EXPECT_EQ(View.viewCentre[0], u);
}

TEST_F(Navigation, WindowZoomCancelledAtTheSecondCorner) {
    const float scale = View.scaleX;
    // P picks the first corner; "]" then ends the second cursor loop without picking one, and Esc
    // leaves the menu.
    Keys("Z Right P Left ] Esc");
    Choose();
    EXPECT_EQ(View.scaleX, scale);
}

TEST_F(Navigation, WindowZoomGivesTheSameViewInEitherCornerOrder) {
    // Corners picked with the cursor: (30, 0), then (0, 20); then the other way round.
    View.cursorPoint[0] = View.cursorPoint[1] = View.cursorPoint[2] = 0;
    Keys("Z Right Right Right P Left Left Left Up Up P Esc");
    Choose();
    const float scale = View.scaleX, u = View.viewCentre[0], v = View.viewCentre[1];
    // The new centre is the middle of the two corners: (30 + 0) / 2 = 15 and (0 + 20) / 2 = 10.
    EXPECT_NEAR(u, 15, 1e-3);
    EXPECT_NEAR(v, 10, 1e-3);
    // Fits the view again, so the second zoom starts from the same scale as the first.
    LikeTheShell();
    View.cursorPoint[0] = 30, View.cursorPoint[1] = 20;
    Keys("Z P Left Left Left Down Down P Esc");  // (30, 20), then (0, 0)
    Choose();
    EXPECT_NEAR(View.scaleX, scale, 1e-6);
    EXPECT_NEAR(View.viewCentre[0], u, 1e-3);
    EXPECT_NEAR(View.viewCentre[1], v, 1e-3);
}

TEST_F(Navigation, ResetPlaneAfterRotationsLaysThePlaneInTheScreen) {
    Keys(", Left Up E Esc");
    Choose();
    EXPECT_TRUE(RotationNear(View.planeAxes, View.rotation));
    EXPECT_EQ(View.planeDepth, 0);
    float a, b, c = 0;
    int16_t px, py;
    PlaneToPixel(10, 20, 0, px, py);
    PixelToPlane(px, py, a, b, c);
    // On the way the point is rounded to a whole pixel, about a quarter of a unit, hence the wide
    // tolerance.
    EXPECT_NEAR(a, 10, 0.5);
    EXPECT_NEAR(b, 20, 0.5);
}

TEST_F(Navigation, DepthMovesThePlaneAndCancelChangesNothing) {
    // Any height other than 12.5 will do: the command must carry the cursor along to the new
    // plane.
    View.cursorPoint[2] = 3;
    Keys("G \"12.5\" Enter Esc");
    Choose();
    EXPECT_FLOAT_EQ(View.planeDepth, 12.5f);
    EXPECT_FLOAT_EQ(View.planeOrigin[2], 12.5f);
    EXPECT_FLOAT_EQ(View.cursorPoint[2], 12.5f);
    // The first Esc throws away the typed 40, the second leaves the menu.
    Keys("G \"40\" Esc Esc");
    Choose();
    EXPECT_FLOAT_EQ(View.planeDepth, 12.5f);
}

TEST_F(Navigation, ColourSchemeSwitchesAndComesBack) {
    Keys("; Esc");
    Choose();
    EXPECT_EQ(TextColor, 0);
    EXPECT_EQ(PanelColor, 7);
    EXPECT_EQ(WindowFrameColor, 7);
    EXPECT_EQ(ButtonLightColor, 15);
    EXPECT_EQ(ButtonShadeColor, 0);
    EXPECT_EQ(platform::PixelAt(DrawingWindow.screenMaxX - 2, DrawingWindow.screenMaxY - 2), 7);  // panel redrawn
    // There are two schemes, so a second semicolon must give back the default colours.
    Keys("; Esc");
    Choose();
    EXPECT_EQ(TextColor, 15);
    EXPECT_EQ(PanelColor, 0);
    EXPECT_EQ(WindowFrameColor, 9);
    EXPECT_EQ(ButtonLightColor, 9);
    EXPECT_EQ(ButtonShadeColor, 9);
}

// The hook is a plain function pointer and cannot carry a counter of its own, so the count is kept
// here.
int CtrlZCalls = 0;
void CountCtrlZ() { ++CtrlZCalls; }

TEST_F(Navigation, CtrlZRunsItsHookAndReachesTheCaller) {
    Hooks.CtrlZHook = CountCtrlZ;
    CtrlZCalls = 0;
    Keys("Ctrl-Z");
    // The key does both: the hook runs, and the loop still ends and returns 26, so the caller can
    // act on it too.
    EXPECT_EQ(Choose(), 26);
    EXPECT_EQ(CtrlZCalls, 1);
}

TEST_F(Navigation, CtrlDShowsTheUndefinedProcedureAndWaitsForAKey) {
    Keys("Ctrl-D x Esc");  // "x" is the key the message waits for
    // The first read takes Ctrl-D and the second is the message waiting for its key, so the
    // snapshot catches the message on the panel.
    SnapshotPanelAtKeyRead(2);
    EXPECT_EQ(Choose(), 27);
    EXPECT_EQ(PanelAtKeyRead, PanelWithKeyMessage(std::string("Не определена процедура "_cp) + "WID_DELLAST"));
    EXPECT_EQ(View.gridStep[0], 0);  // the "x" did not reach the grid command
}

TEST_F(Navigation, CtrlNDrawsTheOverlayThenRedraws) {
    int overlays = 0;
    // A lambda that becomes a function pointer can capture nothing, so it reaches the local count
    // through this static pointer. The hook must not run after the case has ended; the next SetUp
    // resets the hooks.
    static int* counter = nullptr;
    counter = &overlays;
    Hooks.OverlayHook = [] { ++*counter; };
    const int draws = TestPictureDraws;
    Keys("Ctrl-N Esc");
    Choose();
    EXPECT_EQ(overlays, 1);
    EXPECT_EQ(TestPictureDraws, draws + 1);
}

}  // namespace

namespace {

using ScreenSizes = HeadlessViewer;

// At every size, and after the screen was resized, a square of the sheet is a square on
// the screen; 640 x 480 keeps the aspect it always had.
TEST_F(ScreenSizes, WorldUnitsAreSquareAtEverySizeAndAfterAResize) {
    // 172 / 639 is about 0.2692 and 130 / 479 about 0.2714, which makes an aspect of about 0.992.
    EXPECT_FLOAT_EQ(View.aspect, static_cast<float>((172.0 / 639) / (130.0 / 479)));
    const struct {
        int width, height;
        int16_t charWidth;
    } sizes[] = {{1280, 720, 10}, {1200, 400, 10}, {800, 600, 7}, {1600, 1200, 10}, {640, 480, 7}};
    for (const auto& s : sizes) {
        ASSERT_TRUE(platform::ResizeScreen(s.width, s.height));
        // The window and the text metrics are still those of the old size until this call, so it
        // has to come before the fit and the checks.
        FollowScreenSize();
        FitToPicture();
        EXPECT_EQ(DrawingWindow.screenMaxX, s.width - 1);
        EXPECT_EQ(TextMetrics.charWidth, s.charWidth);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        ScreenOfWorld(0, 0, 0, x0, y0);
        ScreenOfWorld(100, 100, 0, x1, y1);
        const int across = x1 - x0, up = y0 - y1;
        // Allows one percent and one pixel: a square 400 pixels high may be up to 5 pixels off in
        // width.
        EXPECT_NEAR(across, up, 0.01 * up + 1) << s.width << "x" << s.height;
    }
}

// The wheel's zoom keeps the point under the pointer where it is.
TEST_F(ScreenSizes, ZoomAboutThePointerKeepsThePointUnderIt) {
    LikeTheShell();
    for (ZoomStep step : {ZoomStep::In, ZoomStep::Out}) {
        Device.SetMousePos(150, 100);
        // Turns the screen position into one inside the window, the reverse of what ScreenOfWorld
        // does.
        const int16_t px = static_cast<int16_t>(150 - DrawingWindow.windowLeft - FrameInset);
        const int16_t py = static_cast<int16_t>(100 - DrawingWindow.windowTop - FrameInset);
        float u = 0, v = 0, after_u = 0, after_v = 0;
        PixelToView(px, py, u, v);
        const float scale = View.scaleX;
        ZoomAboutPointer(step);
        PixelToView(px, py, after_u, after_v);
        // Without this a zoom that did nothing would pass, since the point would not have moved.
        EXPECT_NE(View.scaleX, scale);
        // The fixed part of the tolerance is needed when the coordinate is near 0, where the
        // relative part vanishes.
        EXPECT_NEAR(after_u, u, 1e-3 * std::fabs(u) + 1e-3);
        EXPECT_NEAR(after_v, v, 1e-3 * std::fabs(v) + 1e-3);
    }
}

}  // namespace
