// Transforms of the view: projection to pixels, fitting, the working plane, line
// coefficients, the standard views and the point marker.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "device/device_table.h"
#include "viewer/view_state.h"

namespace {

// Checks the view's coordinate maths against numbers small enough to work out by hand. The
// transforms read the global View and DrawingWindow, so the fixture puts both into one known state
// before each of its tests: identity axes, scale 1, everything centred on 0. A test then changes
// the few members it is about and compares the results. The standard view and line tests use plain
// TEST because they set up no view state. The marker test also swaps entries of the global Device
// and has to put them back.
void SetIdentityView() {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) View.rotation[i][j] = View.planeAxes[i][j] = i == j;
    View.scaleX = View.scaleY = View.scaleZ = 1;
    for (float& c : View.viewCentre) c = 0;
    for (float& c : View.planeOrigin) c = 0;
    View.planeDepth = 0;
    // The centre follows from the window size below as size / 2 - 1 in whole numbers: 639 / 2 - 1
    // = 318 and 423 / 2 - 1 = 210.
    DrawingWindow.pixelCentre[0] = 318, DrawingWindow.pixelCentre[1] = 210, DrawingWindow.pixelCentre[2] = 0;
    DrawingWindow.windowWidth = 639, DrawingWindow.windowHeight = 423;
    View.aspect = 1;
}

class ViewTransform : public ::testing::Test {
protected:
    void SetUp() override { SetIdentityView(); }
};

TEST_F(ViewTransform, WorldPointProjectsAroundThePixelCentre) {
    int16_t px, py, pz;
    WorldToPixel3(10, 20, 0, px, py, pz);
    EXPECT_EQ(px, 318 + 10);
    EXPECT_EQ(py, 210 - 20);
    EXPECT_EQ(pz, 0);
    // Scale is world units per pixel, so 2 halves distances on screen: y becomes 210 - 20 / 2 =
    // 200. The point's x equals the view centre and lands on the pixel centre.
    View.scaleX = View.scaleY = 2;
    View.viewCentre[0] = 10;
    WorldToPixel(10, 20, 0, px, py);
    EXPECT_EQ(px, 318);
    EXPECT_EQ(py, 200);
}

TEST_F(ViewTransform, FitOfTheSheetIsLimitedByTheWindowHeight) {
    FitView(0, 0, 420, 300);
    // The height decides because it needs the larger scale: 300 / 416 is about 0.72, while 420
    // over the 639 pixels of width is about 0.66.
    EXPECT_FLOAT_EQ(View.scaleX, 300.0f / 416);
    EXPECT_FLOAT_EQ(View.scaleY, 300.0f / 416);
    EXPECT_FLOAT_EQ(View.scaleZ, View.scaleX);
    EXPECT_FLOAT_EQ(View.viewCentre[0], 210);
    EXPECT_FLOAT_EQ(View.viewCentre[1], 150);
}

TEST_F(ViewTransform, FitOfAPointAndOfNonsense) {
    View.aspect = 0.75f;
    FitView(5, 5, 5, 5);
    // A rectangle without extent gives no scale of its own, so scaleY becomes 1 and scaleX is
    // scaleY * aspect.
    EXPECT_FLOAT_EQ(View.scaleY, 1);
    EXPECT_FLOAT_EQ(View.scaleX, 0.75f);
    FitView(NAN, 0, 1, 1);  // not a rectangle: the view stays
    EXPECT_FLOAT_EQ(View.scaleY, 1);
    EXPECT_FLOAT_EQ(View.viewCentre[0], 5);
    DrawingWindow.windowWidth = DrawingWindow.windowHeight = 3;  // too small for the margin: no division by 0
    FitView(0, 0, 10, 10);
    EXPECT_TRUE(std::isfinite(View.scaleX));
}

TEST_F(ViewTransform, PixelToPlaneOfTheIdentityKeepsTheHeight) {
    // c is input as well as output: the height over the plane goes in and must come back
    // unchanged.
    float a, b, c = 7;
    PixelToPlane(318 + 25, 210 - 40, a, b, c);
    EXPECT_FLOAT_EQ(a, 25);
    EXPECT_FLOAT_EQ(b, 40);
    EXPECT_FLOAT_EQ(c, 7);
}

TEST_F(ViewTransform, PixelToPlaneSeenEdgeOnUsesTheViewPlane) {
    // Plane normal along world y while looking down z: the plane is seen edge-on.
    const double planeAxes[3][3] = {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) View.planeAxes[i][j] = planeAxes[i][j];
    float a, b, c = 0;
    // The line of sight runs along the plane and gives no single crossing point. The pixel stands
    // for world x 5 and y 9; world y is the third plane coordinate here, hence c = 9.
    PixelToPlane(318 + 5, 210 - 9, a, b, c);
    EXPECT_FLOAT_EQ(a, 5);
    EXPECT_FLOAT_EQ(c, 9);
}

TEST_F(ViewTransform, RoundTripsOfTheTransforms) {
    for (int k = 1; k <= 9; ++k) {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) View.rotation[i][j] = View.planeAxes[i][j] = StandardViews[k][i][j];
        // An origin off zero on each axis exposes a transform that applies it in one direction
        // only.
        View.planeOrigin[0] = 3, View.planeOrigin[1] = -2, View.planeOrigin[2] = 1;
        float u, v, w, x, y, z, a, b, c, xp, yp, zp;
        WorldToView3(12, -7, 30, u, v, w);
        ViewToWorld(u, v, w, x, y, z);
        EXPECT_NEAR(x, 12, 1e-4) << "view " << k;
        EXPECT_NEAR(y, -7, 1e-4) << "view " << k;
        EXPECT_NEAR(z, 30, 1e-4) << "view " << k;
        WorldToPlane(12, -7, 30, a, b, c);
        PlaneToWorld(a, b, c, x, y, z);
        EXPECT_NEAR(x, 12, 1e-4) << "view " << k;
        ProjectOntoPlane(12, -7, 30, xp, yp, zp);
        WorldToPlane(xp, yp, zp, a, b, c);
        EXPECT_NEAR(c, 0, 1e-4) << "view " << k;
    }
}

TEST(StandardViews, AreRotations) {
    for (int k = 1; k <= 9; ++k)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                // Rows of unit length at right angles to each other are what lets the transposed
                // matrix undo the rotation.
                double dot = 0;
                for (int m = 0; m < 3; ++m) dot += StandardViews[k][i][m] * StandardViews[k][j][m];
                EXPECT_NEAR(dot, i == j ? 1 : 0, 1e-6) << "view " << k << " rows " << i << j;
            }
}

TEST(LineThrough, GivesTheUnitNormalFormOrNothingForOnePoint) {
    double A, B, C = 99, length;
    EXPECT_TRUE(LineThrough(0, 0, 3, 4, A, B, C, length));
    // From (0, 0) to (3, 4), A = dy / length = 4 / 5 and B = dx / length = 3 / 5, with the line
    // written as A*x - B*y + C = 0.
    EXPECT_DOUBLE_EQ(length, 5);
    EXPECT_DOUBLE_EQ(A, 0.8);
    EXPECT_DOUBLE_EQ(B, 0.6);
    EXPECT_NEAR(A * 3 - B * 4 + C, 0, 1e-12);             // on the line
    EXPECT_NEAR(std::fabs(A * 0 - B * 5 + C), 3, 1e-12);  // distance of (0, 5)
    // The mark value shows that a failing call leaves C alone, although it sets A, B and length to
    // 0.
    C = 99;
    EXPECT_FALSE(LineThrough(2, 2, 2, 2, A, B, C, length));
    EXPECT_EQ(A, 0);
    EXPECT_EQ(B, 0);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(C, 99);
    float a, b, c = 5, l;
    EXPECT_TRUE(LineThroughSingle(1, 1, 1, 3, a, b, c, l));
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_FLOAT_EQ(l, 2);
}

// Records moves and lines of the device.
std::vector<std::pair<char, std::pair<int, int>>> Calls;
void RecordMove(int16_t x, int16_t y) { Calls.push_back({'M', {x, y}}); }
void RecordLine(int16_t x, int16_t y) { Calls.push_back({'L', {x, y}}); }

TEST_F(ViewTransform, PointMarkerIsADiamondOfTwoPixels) {
    const DeviceTable saved = Device;
    Device.MoveTo = RecordMove;
    Device.LineTo = RecordLine;
    Calls.clear();
    // With the centre at 0 and y pointing down on screen, world (100, -100) is pixel (100, 100).
    DrawingWindow.pixelCentre[0] = DrawingWindow.pixelCentre[1] = 0;
    DrawPointMarker(100, -100, 0);
    // Restored before the comparison, so later tests do not draw into Calls.
    Device = saved;
    const std::vector<std::pair<char, std::pair<int, int>>> expected = {
        {'M', {98, 100}}, {'L', {100, 98}}, {'L', {102, 100}},
        {'L', {100, 102}}, {'L', {98, 100}}, {'M', {100, 100}}};
    EXPECT_EQ(Calls, expected);
}

TEST_F(ViewTransform, FarPointsClampInsteadOfOverflowing) {
    int16_t px, py;
    WorldToPixel(1e30f, -1e30f, 0, px, py);
    // Both hit the upper limit of int16_t, because the negative world y turns positive on screen.
    EXPECT_EQ(px, 32767);
    EXPECT_EQ(py, 32767);
    View.scaleX = 0;
    WorldToPixel(NAN, 0, 0, px, py);  // no undefined conversion
    SUCCEED();
}

}  // namespace
