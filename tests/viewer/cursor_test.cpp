// The cursor loop: steps and snapping, height, step changes, the ending keys and
// clicks, the mouse, redraws inside the loop and the readout.
#include <cmath>
#include <utility>
#include <vector>

#include "headless_viewer.h"
#include "platform/platform.h"
#include "viewer/cursor.h"
#include "viewer/view_state.h"

namespace {

// Drives CursorLoop with scripted keys and mouse actions and checks the key that ended it and the
// point it gave back. Run queues the script and then enters the loop, which starts from
// View.cursorPoint, so a case sets that point and the steps first. To see what the loop draws
// while it is still running, one case swaps Device.Line for a recorder and others take a snapshot
// at a chosen key read.
struct Segment {
    int x1, y1, x2, y2;
    bool operator==(const Segment&) const = default;
};
std::vector<Segment> Lines;
void (*ScreenLine)(int16_t, int16_t, int16_t, int16_t) = nullptr;
// Passes the line on after noting it, so the screen stays as it would be; ScreenLine has to be set
// before this goes into the device table.
void RecordLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    Lines.push_back({x1, y1, x2, y2});
    ScreenLine(x1, y1, x2, y2);
}

class Cursor : public HeadlessViewer {
protected:
    void SetUp() override {
        HeadlessViewer::SetUp();
        LikeTheShell();
        for (float& c : View.cursorPoint) c = 0;
    }
    // Runs the loop on the keys; returns the key, the point in `point`.
    Key Run(const std::string& keys, float point[3]) {
        Keys(keys);
        Key key = 0;
        CursorLoop(key, point[0], point[1], point[2]);
        return key;
    }
};

struct MoveCase {
    const char* keys;
    float start[3];
    float end[3];
};

TEST_F(Cursor, StepsSnapToTheStepGrid) {
    // With step 10 a move lands on a multiple of 10, not 10 units further: from 3 Right gives 10,
    // not 13, and from 44 Down gives 30, not 34. "+" takes the step from 10 to 40 and "-" divides
    // it by four again, so "+ - -" leaves 2.5. A negative step typed after X is not taken over.
    const MoveCase cases[] = {
        {"Right P", {0, 0, 0}, {10, 0, 0}},   {"Right P", {3, 0, 0}, {10, 0, 0}},
        {"Left Left Up P", {0, 0, 0}, {-20, 10, 0}}, {"Down P", {0, 44, 0}, {0, 30, 0}},
        {"+ Right P", {0, 0, 0}, {40, 0, 0}}, {"+ - - Right P", {0, 0, 0}, {2.5, 0, 0}},
        {"End P", {0, 0, 7}, {0, 0, 0}},      {"End Alt-Up P", {0, 0, 7}, {0, 0, 10}},
        {"Alt-Down P", {0, 0, 0}, {0, 0, -10}}, {"X \"5\" Enter Right P", {0, 0, 0}, {5, 0, 0}},
        {"X \"-5\" Enter Right P", {0, 0, 0}, {10, 0, 0}},
    };
    for (const MoveCase& c : cases) {
        for (int i = 0; i < 3; ++i) View.cursorPoint[i] = c.start[i];
        // The "+", "-" and X cases change the steps, so they are set again for each case.
        for (float& s : View.cursorStep) s = 10;
        float p[3];
        EXPECT_EQ(Run(c.keys, p), 'P') << c.keys;
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(p[i], c.end[i]) << c.keys << " " << i;
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(View.cursorPoint[i], c.end[i]) << c.keys;
        EXPECT_EQ(View.cursorActive, 0);
    }
}

TEST_F(Cursor, AStepOutOfTheWindowIsRefused) {
    View.cursorPoint[0] = 100;
    // The fitted view is about 100 units high, so a step of 1000 leaves it. The point stays at
    // exactly 100 and is not snapped either.
    for (float& s : View.cursorStep) s = 1000;
    float p[3];
    Run("Right P", p);
    EXPECT_FLOAT_EQ(p[0], 100);
}

TEST_F(Cursor, ClicksEndTheLoop) {
    const std::pair<const char*, Key> cases[] = {
        {"click 300 200", ' '}, {"click-right 300 200", 13}, {"click-middle 300 200", 'C'}};
    for (const auto& [keys, expected] : cases) {
        float p[3];
        EXPECT_EQ(Run(keys, p), expected) << keys;
    }
}

TEST_F(Cursor, TheCursorFollowsTheMouse) {
    int sx, sy;
    ScreenOfWorld(60, 30, 0, sx, sy);
    float p[3];
    const std::string move = "move " + std::to_string(sx) + " " + std::to_string(sy);
    EXPECT_EQ(Run(move + " wait 50 P", p), 'P');
    // A pixel covers about a quarter of a unit in the fitted view, so 0.5 allows for two pixels of
    // rounding.
    EXPECT_NEAR(p[0], 60, 0.5);
    EXPECT_NEAR(p[1], 30, 0.5);
    ScreenOfWorld(20, 70, 0, sx, sy);  // a click picks the point under it
    const std::string click = "click " + std::to_string(sx) + " " + std::to_string(sy);
    EXPECT_EQ(Run(click, p), ' ');
    EXPECT_NEAR(p[0], 20, 0.5);
    EXPECT_NEAR(p[1], 70, 0.5);
}

TEST_F(Cursor, StartsInTheWindowCentreWhenTheLastPointIsOutside) {
    View.cursorPoint[0] = 1e6f;
    float p[3];
    Run("P", p);
    float u, v;
    PixelToView(DrawingWindow.windowWidth / 2, DrawingWindow.windowHeight / 2, u, v);
    EXPECT_NEAR(p[0], u, 1e-3);
    EXPECT_NEAR(p[1], v, 1e-3);
}

TEST_F(Cursor, HeightDrawsAStemDownToThePlane) {
    // Seen straight from above, a stem along z would shrink to a point; this view gives it a
    // length on the screen.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) View.rotation[i][j] = StandardViews[3][i][j];  // z up
    ScreenLine = Device.Line;
    Device.Line = RecordLine;
    Lines.clear();
    float p[3];
    Run("Alt-Up P", p);
    Device.Line = ScreenLine;
    int16_t x0, y0, x1, y1;
    PlaneToPixel(0, 0, 0, x0, y0);
    PlaneToPixel(0, 0, 10, x1, y1);
    EXPECT_NE(y0, y1);
    int stems = 0;
    // The recorder keeps no colour, so the line that erases the stem counts just like the one that
    // drew it.
    for (const Segment& s : Lines) stems += s == Segment{x0, y0, x1, y1};
    EXPECT_EQ(stems, 2);  // drawn and erased
}

TEST_F(Cursor, RedrawInsideTheLoopBringsTheMarkBack) {
    View.cursorPoint[0] = View.cursorPoint[1] = 50;  // the middle of the square
    int sx, sy;
    ScreenOfWorld(50, 50, 0, sx, sy);
    const int draws = TestPictureDraws;
    SnapshotPanelAtKeyRead(2);  // the read after the redraw
    float p[3];
    EXPECT_EQ(Run("R P", p), 'P');
    EXPECT_EQ(TestPictureDraws, draws + 1);
    int dots = 0;
    // The range holds 40 pixels, so three in four gives 30; 25 leaves some room for where the
    // pattern starts.
    for (int x = sx + 5; x < sx + 45; ++x) dots += PixelOfSnapshot(ScreenAtKeyRead, x, sy) == 15;
    EXPECT_GE(dots, 25);  // the dotted arm of the cross, three dots in four
    EXPECT_EQ(CountPixels(sx + 5, sy, sx + 45, sy, 15), 0);  // erased at the end
}

TEST_F(Cursor, ReadoutShowsTheWorldPoint) {
    SnapshotPanelAtKeyRead(2);  // GetKey of "Right" gives 0, the scan code comes by ReadKey
    float p[3];
    Run("Right P", p);
    const std::vector<uint8_t> during = PanelAtKeyRead;
    CursorReadout(10, 0, 0);
    EXPECT_EQ(during, PanelPixels());
    // A different point must change the panel, or the equality above would prove nothing about the
    // readout.
    CursorReadout(20, 0, 0);
    EXPECT_NE(during, PanelPixels());
}

}  // namespace
