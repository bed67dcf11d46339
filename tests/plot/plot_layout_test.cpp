// Extents of what is drawn and the placement of the drawing on the page.
#include "plot_layout.h"

#include <gtest/gtest.h>

// Checks which pen actions widen the measured extents of a plot, and how a drawing of given
// extents is scaled and centred on a page. The extents tests wrap a short action list in a
// PlotFile and hand it to DrawnExtents. The layout tests run from a table whose rows go straight
// to ComputePageLayout, so they do not depend on the measuring.
static PlotFile Plot(std::initializer_list<PenAction> actions) {
    PlotFile plot;
    plot.actions = actions;
    return plot;
}

TEST(PlotExtentsTest, CountsOnlyDrawnSegments) {
    // The first and the last move draw nothing and must not widen the drawing.
    PlotExtents extents = DrawnExtents(Plot({{-50, -50, 15}, {0, 0, 12}, {10, 5, 0}, {4, -2, 0},
                                             {99, 99, 11}}));
    ASSERT_FALSE(extents.empty);
    EXPECT_DOUBLE_EQ(extents.xmin, 0);
    EXPECT_DOUBLE_EQ(extents.xmax, 10);
    EXPECT_DOUBLE_EQ(extents.ymin, -2);
    EXPECT_DOUBLE_EQ(extents.ymax, 5);
}

TEST(PlotExtentsTest, MovesAloneAreEmpty) {
    EXPECT_TRUE(DrawnExtents(Plot({{1, 1, 15}, {2, 2, 10}})).empty);
}

// With no move before it the draw has no starting point, so its end point (3, 4) alone makes the
// extents.
TEST(PlotExtentsTest, DrawWithoutMoveCountsItsPoint) {
    PlotExtents extents = DrawnExtents(Plot({{3, 4, 0}}));
    ASSERT_FALSE(extents.empty);
    EXPECT_DOUBLE_EQ(extents.xmin, 3);
    EXPECT_DOUBLE_EQ(extents.ymax, 4);
}

struct LayoutCase {
    const char* name;
    PlotExtents extents;
    PageKind page;
    double width, height, scale;
};

class PageLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(PageLayoutTest, PageSizeScaleAndCentre) {
    const LayoutCase& c = GetParam();
    PageLayout layout = ComputePageLayout(c.extents, c.page, 10);
    EXPECT_DOUBLE_EQ(layout.widthMm, c.width);
    EXPECT_DOUBLE_EQ(layout.heightMm, c.height);
    EXPECT_NEAR(layout.scale, c.scale, 1e-12);
    // The drawing's centre lands on the page's centre, y turned downwards.
    double cu = c.extents.empty ? 0 : (c.extents.xmin + c.extents.xmax) / 2;
    double cv = c.extents.empty ? 0 : (c.extents.ymin + c.extents.ymax) / 2;
    // FitIsOneToOne has its centre at (40, 35) on a 140 x 70 page, so the origin must be (30, 70):
    // 30 + 40 = 70 across, 70 - 35 = 35 down.
    EXPECT_NEAR(layout.originXmm + cu * layout.scale, c.width / 2, 1e-9);
    EXPECT_NEAR(layout.originYmm - cv * layout.scale, c.height / 2, 1e-9);
}

// Margins are 10 mm a side. TallOnA4 leaves 190 x 277 for 20 x 200, and the smaller of 9.5 and
// 1.385 wins. A side of no length sets no limit; a single point keeps scale 1. Fit adds the
// margins to the drawing: 120 + 20 by 50 + 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageLayoutTest,
    testing::Values(
        // The aircraft sheet, 420 x 300: landscape, limited by the height (190 / 300).
        LayoutCase{"WideOnA4", {false, 0, 0, 420, 300}, PageKind::A4, 297, 210, 190.0 / 300},
        LayoutCase{"TallOnA4", {false, -10, -100, 10, 100}, PageKind::A4, 210, 297, 277.0 / 200},
        LayoutCase{"WideOnA3", {false, 0, 0, 400, 100}, PageKind::A3, 420, 297, 400.0 / 400},
        LayoutCase{"HorizontalLine", {false, 0, 5, 50, 5}, PageKind::A4, 297, 210, 277.0 / 50},
        LayoutCase{"SinglePoint", {false, 7, 7, 7, 7}, PageKind::A4, 210, 297, 1.0},
        LayoutCase{"Empty", {}, PageKind::A4, 210, 297, 1.0},
        LayoutCase{"FitIsOneToOne", {false, -20, 10, 100, 60}, PageKind::Fit, 140, 70, 1.0},
        LayoutCase{"FitEmpty", {}, PageKind::Fit, 20, 20, 1.0}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });
