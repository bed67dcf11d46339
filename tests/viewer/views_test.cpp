// Stored views and window layouts: storing and recalling, TAB in each layout, the V and
// Ctrl-V prompts, the two- and four-window commands, fit and redraw of all windows.
#include <cmath>

#include "device/screen_device.h"
#include "headless_viewer.h"
#include "platform/platform.h"
#include "ui/text.h"
#include "ui/ui_toolkit.h"
#include "viewer/app_hooks.h"
#include "viewer/menu.h"
#include "viewer/view_state.h"
#include "viewer/views.h"

namespace {

// Drives the viewer without a real window and checks what storing, recalling and switching windows
// leave behind. Tests of the keys give Keys a script ending in Esc, let Choose act on it, and then
// read View, DrawingWindow or single pixels of the screen; the others call the view functions
// directly. They all share the global View, which holds the current view together with the stored
// user and window views. A test that asks what a certain window shows therefore selects that
// window first.
class Views : public HeadlessViewer {
protected:
    void SetUp() override {
        HeadlessViewer::SetUp();
        LikeTheShell();
    }
    static double Standard(int k, int i, int j) { return StandardViews[k][i][j]; }
    // Copies the table entry into a plain double array for RotationNear. Scale and centre play no
    // part in the answer.
    static bool RotationIsStandard(int k) {
        double r[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) r[i][j] = Standard(k, i, j);
        return RotationNear(View.rotation, r);
    }
};

TEST_F(Views, StoreAndRecallByKind) {
    View.scaleX = 2, View.scaleY = 3, View.viewCentre[0] = 4, View.viewCentre[1] = 5;
    // Takes only the rotation from the standard view; the scale and centre set above stay and are
    // stored with it.
    RecallView(StandardViewKind, 6);
    StoreView(UserViewKind, 9);
    StoreView(WindowViewKind, 7);
    StoreView(UserViewKind, 10);   // out of range: nothing
    StoreView(WindowViewKind, 8);
    // Sets the view up again but leaves the stored slots in place, so the values below have to
    // come out of slot 9.
    LikeTheShell();
    RecallView(UserViewKind, 9);
    EXPECT_EQ(View.scaleX, 2);
    EXPECT_EQ(View.scaleY, 3);
    EXPECT_EQ(View.viewCentre[0], 4);
    EXPECT_EQ(View.viewCentre[1], 5);
    EXPECT_TRUE(RotationIsStandard(6));
    const float scaleZ = View.scaleZ;
    RecallView(WindowViewKind, 7);
    EXPECT_EQ(View.scaleZ, scaleZ);
    EXPECT_FALSE(RotationNear(View.planeAxes, View.rotation));  // the plane stays
    // With this set, a recall turns the working plane along with the view; the recalls above left
    // the plane behind.
    View.planeFollowsView = 1;
    RecallView(UserViewKind, 9);
    EXPECT_TRUE(RotationNear(View.planeAxes, View.rotation));
}

// The previews of the V and Ctrl-V prompts recall each view in turn, the working plane
// following; afterwards the view and the plane are as they were.
TEST_F(Views, PreviewsGiveTheViewBack) {
    View.scaleX = 5, View.scaleY = 6, View.viewCentre[0] = 7, View.viewCentre[1] = 8;
    RecallView(StandardViewKind, 3);
    // Gives the user previews a filled slot with its own scale, centre and rotation to recall.
    StoreView(UserViewKind, 2);
    LikeTheShell();
    View.planeFollowsView = 1;
    const ViewState before = View;
    for (int16_t kind : {UserViewKind, StandardViewKind}) {
        ClearPanelArea();
        ViewPreviews(kind);
        EXPECT_EQ(View.scaleX, before.scaleX) << kind;
        EXPECT_EQ(View.scaleY, before.scaleY) << kind;
        EXPECT_EQ(View.viewCentre[0], before.viewCentre[0]) << kind;
        EXPECT_EQ(View.viewCentre[1], before.viewCentre[1]) << kind;
        // Tolerance 0: the rotation has to come back exactly, not merely close after rounding.
        EXPECT_TRUE(RotationNear(View.rotation, before.rotation, 0)) << kind;
        EXPECT_TRUE(RotationNear(View.planeAxes, before.planeAxes, 0)) << kind;
    }
}

TEST_F(Views, TabInEachLayout) {
    // A single window has no neighbour to switch to, so Tab stays in layout 1.
    Keys("Tab Esc");
    Choose();
    EXPECT_EQ(View.windowLayout, 1);
    Keys("@ Tab Esc");
    Choose();
    EXPECT_EQ(View.windowLayout, 3);
    Keys("Tab Esc");
    Choose();
    EXPECT_EQ(View.windowLayout, 2);
    // Tab goes round the four windows and wraps from 7 to 4; the fifth step shows the round
    // starting again.
    const int expected[] = {5, 6, 7, 4, 5};
    Keys("$ Esc");
    Choose();
    EXPECT_EQ(View.windowLayout, 4);
    for (int w : expected) {
        Keys("Tab Esc");
        Choose();
        EXPECT_EQ(View.windowLayout, w);
    }
    Keys("! Esc");
    Choose();
    EXPECT_EQ(View.windowLayout, 1);
    EXPECT_EQ(DrawingWindow.windowWidth, DrawingWindow.screenMaxX);
}

TEST_F(Views, WindowGeometryOfTheLayouts) {
    // The sizes below use whole-number division. With X = 639 the left window of two is 5 * 639 /
    // 8 - 2 = 397 wide, and the right one starts at 399 and is 3 * 639 / 8 = 239 wide.
    const int X = DrawingWindow.screenMaxX, H = DrawingWindow.drawingHeight;
    struct Case { int16_t n; int left, top, width, height; };
    const Case cases[] = {{1, 0, 0, X, H - 1}, {2, 0, 0, 5 * X / 8 - 2, H - 1},
                          {3, 5 * X / 8, 0, 3 * X / 8, H - 1}, {4, 0, 0, X / 2 - 2, H / 2 - 2},
                          {5, X / 2, 0, X / 2, H / 2 - 2}, {6, 0, H / 2, X / 2 - 2, H / 2},
                          {7, X / 2, H / 2, X / 2, H / 2}};
    for (const Case& c : cases) {
        SelectWindow(c.n);
        EXPECT_EQ(DrawingWindow.windowLeft, c.left) << c.n;
        EXPECT_EQ(DrawingWindow.windowTop, c.top) << c.n;
        EXPECT_EQ(DrawingWindow.windowWidth, c.width) << c.n;
        EXPECT_EQ(DrawingWindow.windowHeight, c.height) << c.n;
        // A width of 397, for example, puts the centre at 397 / 2 - 1 = 197, counted from the
        // window's own left edge.
        EXPECT_EQ(DrawingWindow.pixelCentre[0], c.width / 2 - 1) << c.n;
        EXPECT_EQ(View.panStepY, c.height / 4) << c.n;
        EXPECT_EQ(View.windowLayout, c.n);
    }
    SelectWindow(9);  // unknown: geometry and layout stay
    EXPECT_EQ(View.windowLayout, 7);
    EXPECT_EQ(DrawingWindow.windowLeft, X / 2);
}

TEST_F(Views, PreparedWindowHasItsFrameAndTheMarkerMovesWithTheWindow) {
    Keys("@ Esc");
    Choose();
    const int X = DrawingWindow.screenMaxX, H = DrawingWindow.drawingHeight;
    // The same formulas as for window 3 in the geometry test; a change of the layout has to reach
    // both.
    const int rightLeft = 5 * X / 8, rightWidth = 3 * X / 8;
    EXPECT_EQ(platform::PixelAt(rightLeft + 1, H / 2), WindowFrameColor);
    EXPECT_EQ(platform::PixelAt(rightLeft + rightWidth - 1, H / 2), WindowFrameColor);
    EXPECT_EQ(platform::PixelAt(1, H / 2), WindowFrameColor);  // the left window's frame
    // The marker block (markerColour) sits in the current window only: the left one.
    EXPECT_EQ(platform::PixelAt(3, 4), DrawingWindow.markerColour);
    EXPECT_EQ(platform::PixelAt(rightLeft + 3, 4), 0);
    // Tab has to draw the block in the right window and also clear it to colour 0 in the left one.
    Keys("Tab Esc");
    Choose();
    EXPECT_EQ(platform::PixelAt(rightLeft + 3, 4), DrawingWindow.markerColour);
    EXPECT_EQ(platform::PixelAt(3, 4), 0);
    // Erasing the marker leaves the frame (three pixels thick) whole.
    for (int x : {2, 12, 24}) EXPECT_EQ(platform::PixelAt(x, 2), WindowFrameColor) << x;
    for (int y : {2, 6, 10}) EXPECT_EQ(platform::PixelAt(2, y), WindowFrameColor) << y;
}

// On a larger screen the marker's number is larger; leaving a window removes all of it.
TEST_F(Views, LeavingAWindowOfALargeScreenErasesTheWholeMarker) {
    // The fixture's screen has to close before one of another size opens. Device, view and shell
    // settings are then set up again, so that they match the new size.
    platform::Shutdown();
    ASSERT_TRUE(platform::OpenHeadless(1024, 768));
    BindScreenDevice();
    Hooks.OpenViewHook();
    LikeTheShell();
    Keys("@ Esc");
    Choose();
    const int rightLeft = 5 * DrawingWindow.screenMaxX / 8;
    const int corner = 3 * TextMetrics.charHeight;  // well beyond the marker's number
    // Counting starts at 3, just inside the frame. The left count proves that the marker's number
    // does reach this area, which gives the zero counts on the right their meaning.
    EXPECT_GT(CountPixels(3, 3, corner, corner, 15), 0);  // the left window's marker
    EXPECT_EQ(CountPixels(rightLeft + 3, 3, rightLeft + corner, corner, 15), 0);
    EXPECT_EQ(CountPixels(rightLeft + 3, 3, rightLeft + corner, corner, DrawingWindow.markerColour), 0);
}

TEST_F(Views, StoredViewThreeShowsInTheRightWindow) {
    RecallView(StandardViewKind, 3);
    // The changed scale marks the stored view, so a right window that took only the rotation would
    // be noticed.
    View.scaleX *= 2;
    Keys("Ctrl-V 3 Esc");
    Choose();
    LikeTheShell();
    Keys("@ Esc");
    Choose();
    EXPECT_EQ(View.windowLayout, 2);  // the left window is current, the right was drawn
    // Makes the right window's view current, which ScreenOfWorld below also depends on.
    SelectWindow(3);
    EXPECT_TRUE(RotationIsStandard(3));
    EXPECT_FLOAT_EQ(View.scaleX, View.userViews[3].scaleX);
    // The right window shows the square seen from the front: a horizontal line.
    int sx, sy;
    ScreenOfWorld(50, 0, 0, sx, sy);
    EXPECT_EQ(platform::PixelAt(sx, sy), 15);
}

TEST_F(Views, RecallStandardViewKeepsScaleAndCentre) {
    const float scale = View.scaleX, u = View.viewCentre[0];
    // At the V prompt 0 leads to the standard views and 2 picks one of them.
    Keys("V 0 2 Esc");
    Choose();
    EXPECT_TRUE(RotationIsStandard(2));
    EXPECT_EQ(View.scaleX, scale);
    EXPECT_EQ(View.viewCentre[0], u);
    // The recall also reaches the view kept for window 1; entry [0][2] is 1 in standard view 2.
    EXPECT_FLOAT_EQ(View.windowViews[1].rotation[0][2], 1);
}

TEST_F(Views, RecallWithALetterRedrawsTheSameView) {
    double before[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) before[i][j] = View.rotation[i][j];
    const int draws = TestPictureDraws;
    // A letter picks no view, yet the prompt still ends with one redraw, hence draws + 1.
    Keys("V q Esc");
    Choose();
    EXPECT_TRUE(RotationNear(View.rotation, before));
    EXPECT_EQ(TestPictureDraws, draws + 1);
}

TEST_F(Views, FourWindowsShowStandardViewsAndWindowSeven) {
    Keys("$ Esc");
    Choose();
    for (int16_t w = 4; w <= 6; ++w) {
        SelectWindow(w);
        // Windows 4, 5 and 6 show standard views 1, 2 and 3.
        EXPECT_TRUE(RotationIsStandard(w - 3)) << w;
    }
    SelectWindow(7);
    EXPECT_TRUE(RotationIsStandard(4));
}

TEST_F(Views, WindowSevenStoredBeforeKeepsItsView) {
    RecallView(StandardViewKind, 9);
    // Stores the current view as number 7 before $ builds the windows; otherwise window 7 would
    // show standard view 4, as in the test above.
    Keys("Ctrl-V 7 $ Esc");
    Choose();
    SelectWindow(7);
    EXPECT_TRUE(RotationIsStandard(9));
}

TEST_F(Views, FitAllWindowsComesBackToTheCurrentWindow) {
    Keys("$ Tab Ctrl-B Esc");
    Choose();
    EXPECT_EQ(View.windowLayout, 5);
    for (int16_t w = 4; w <= 7; ++w) {  // every window fitted to the square
        SelectWindow(w);
        EXPECT_EQ(PixelAtWorld(0, 0, 0), 15) << w;
    }
    const int draws = TestPictureDraws;
    // The loop left window 7 current. Starting from 5 again lets the check below show that Ctrl-R
    // returns to the window it began in.
    SelectWindow(5);
    Keys("Ctrl-R Esc");
    Choose();
    EXPECT_EQ(View.windowLayout, 5);
    // Five picture draws are expected for four windows, one more than a single pass over them.
    EXPECT_EQ(TestPictureDraws, draws + 5);
}

}  // namespace
