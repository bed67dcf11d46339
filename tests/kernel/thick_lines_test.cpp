// Offset polylines of the thick plotter lines: open and closed, mitred joins, the
// degenerate cases, and the passes per pen.
#include "kernel/thick_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Point {
    double x, y;
};

struct OffsetCase {
    const char* name;
    std::vector<Point> points;
    double d;
    std::vector<Point> expected;
};

std::vector<Point> Offset(const std::vector<Point>& points, double d) {
    std::vector<float> xs, ys;
    for (const Point& p : points) {
        xs.push_back(static_cast<float>(p.x));
        ys.push_back(static_cast<float>(p.y));
    }
    std::vector<float> outX(points.size()), outY(points.size());
    int m = -1;
    OffsetPolyline(static_cast<int>(points.size()), xs.data(), ys.data(), d, m, outX.data(),
                   outY.data());
    std::vector<Point> out;
    for (int i = 0; i < m; ++i) out.push_back({outX[i], outY[i]});
    return out;
}

class OffsetPolylineTest : public testing::TestWithParam<OffsetCase> {};

TEST_P(OffsetPolylineTest, Points) {
    std::vector<Point> got = Offset(GetParam().points, GetParam().d);
    ASSERT_EQ(got.size(), GetParam().expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, GetParam().expected[i].x, 1e-4) << "point " << i;
        EXPECT_NEAR(got[i].y, GetParam().expected[i].y, 1e-4) << "point " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OffsetPolylineTest,
    testing::Values(
        // A right-angle corner moves diagonally by d; positive d is to the left.
        OffsetCase{"RightAngleLeft", {{0, 0}, {10, 0}, {10, 10}}, 1, {{0, 1}, {9, 1}, {9, 10}}},
        OffsetCase{"RightAngleRight", {{0, 0}, {10, 0}, {10, 10}}, -1, {{0, -1}, {11, -1}, {11, 10}}},
        OffsetCase{"TwoPoints", {{0, 0}, {0, 5}}, 2, {{-2, 0}, {-2, 5}}},
        // Collinear points: the shifted point beside the vertex.
        OffsetCase{"Straight", {{0, 0}, {5, 0}, {10, 0}}, 1, {{0, 1}, {5, 1}, {10, 1}}},
        // A repeated point gives the point beside it once and nothing for the zero segment.
        OffsetCase{"RepeatedPoint", {{0, 0}, {5, 0}, {5, 0}, {10, 0}}, 1, {{0, 1}, {5, 1}, {10, 1}}},
        // Closed (last point within 0.0001 of the first): every join mitred, the first too.
        OffsetCase{"ClosedSquare",
                   {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0.00005, 0}},
                   1,
                   {{1, 1}, {9, 1}, {9, 9}, {1, 9}, {1, 1}}},
        // The closing segment is found past a repeated last point, whose join is the
        // point beside it.
        OffsetCase{"ClosedWithRepeatedLastPoint",
                   {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {0, 0}},
                   1,
                   {{1, 1}, {9, 1}, {9, 9}, {1, 9}, {1, 0}, {1, 1}}},
        OffsetCase{"ClosedAllCoincident", {{3, 3}, {3, 3}, {3, 3}}, 1, {}},
        OffsetCase{"OnePoint", {{3, 3}}, 1, {}}),
    [](const testing::TestParamInfo<OffsetCase>& info) { return info.param.name; });

TEST(OffsetPolylineSharpCorner, MitreReachesFarWithoutLimit) {
    std::vector<Point> got = Offset({{0, 0}, {10, 0}, {0, 0.5}}, 0.25);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_GT(std::hypot(got[1].x - 10, got[1].y), 5.0);
}

TEST(PenPassesTest, DefaultsAndNegativeValues) {
    InitThickLines();
    EXPECT_EQ(PenPasses(15), 1);
    for (int16_t pen : {0, 10, 11, 12}) EXPECT_EQ(PenPasses(pen), 0);
    EXPECT_FLOAT_EQ(ThickLines.offsetPerPass, 0.25f);
    ThickLines.thickness[12] = -3;
    EXPECT_EQ(PenPasses(12), 0);
    EXPECT_EQ(PenPasses(-1), 0);
    EXPECT_EQ(PenPasses(16), 0);
    InitThickLines();
}

}  // namespace
