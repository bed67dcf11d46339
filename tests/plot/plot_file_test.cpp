// Reading plotter files: accepted forms, and the line reported for each fault.
#include "plot_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

#include "support/scratch_directory.h"

static bool Read(const std::string& text, PlotFile& plot, PlotReadError& error) {
    std::istringstream in(text);
    return ReadPlotText(in, plot, error);
}

TEST(PlotFileRead, ReadsHeaderPenLinesAndEndMark) {
    PlotFile plot;
    PlotReadError error;
    ASSERT_TRUE(Read("     X     Y  PenNo\r\n12.50 -3.25 15\r\n100.00  0.50 0\r\n 0.00  0.00 -1\r\n",
                     plot, error));
    EXPECT_EQ(plot.header, "     X     Y  PenNo");
    ASSERT_EQ(plot.actions.size(), 2u);
    EXPECT_DOUBLE_EQ(plot.actions[0].u, 12.5);
    EXPECT_DOUBLE_EQ(plot.actions[0].v, -3.25);
    EXPECT_EQ(plot.actions[0].pen, 15);
    EXPECT_DOUBLE_EQ(plot.actions[1].u, 100.0);
    EXPECT_EQ(plot.actions[1].pen, 0);
}

TEST(PlotFileRead, AcceptsLfBlankLinesAndIgnoresWhatFollowsTheEndMark) {
    PlotFile plot;
    PlotReadError error;
    ASSERT_TRUE(Read("\n1 2 10\n\n   \n3 4 0\n0 0 -1\nanything at all\n", plot, error));
    EXPECT_EQ(plot.header, "");
    EXPECT_EQ(plot.actions.size(), 2u);
}

// The numbers of the aircraft file: decimal only, a tiny value read as the zero it rounds
// to, no byte after the digits.
TEST(PlotFileRead, NumbersFollowTheAircraftFileSyntax) {
    PlotFile plot;
    PlotReadError error;
    ASSERT_TRUE(Read("h\n1e-310 -1e-300 15\n0 0 -1\n", plot, error)) << error.reason;
    EXPECT_LT(std::fabs(plot.actions[0].u), 1e-299);
    EXPECT_LT(std::fabs(plot.actions[0].v), 1e-299);
    EXPECT_FALSE(Read(std::string("h\n1 2 15\n0\0 2 0\n0 0 -1\n", 23), plot, error));
    EXPECT_EQ(error.line, 3);
}

TEST(PlotFileRead, EndMarkAloneIsAnEmptyDrawing) {
    PlotFile plot;
    PlotReadError error;
    ASSERT_TRUE(Read("header\n 0.00  0.00 -1", plot, error));
    EXPECT_TRUE(plot.actions.empty());
}

struct MalformedCase {
    const char* name;
    const char* text;
    int line;
};

class PlotFileMalformed : public testing::TestWithParam<MalformedCase> {};

TEST_P(PlotFileMalformed, ReportsTheLineAndLeavesThePlotAsItWas) {
    PlotFile plot;
    plot.header = "kept";
    plot.actions.push_back({1, 2, 3});
    PlotReadError error;
    EXPECT_FALSE(Read(GetParam().text, plot, error));
    EXPECT_EQ(error.line, GetParam().line);
    EXPECT_FALSE(error.reason.empty());
    EXPECT_EQ(plot.header, "kept");
    EXPECT_EQ(plot.actions.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlotFileMalformed,
    testing::Values(MalformedCase{"Empty", "", 1},
                    MalformedCase{"NoEndMark", "h\r\n1 2 15\r\n3 4 0\r\n", 4},
                    MalformedCase{"HeaderOnly", "h\n", 2},
                    MalformedCase{"TwoFields", "h\n1 2 15\n1 2\n0 0 -1\n", 3},
                    MalformedCase{"FourFields", "h\n1 2 15 7\n0 0 -1\n", 2},
                    MalformedCase{"TextForNumber", "h\n1 x 15\n0 0 -1\n", 2},
                    MalformedCase{"NotFinite", "h\nnan 2 15\n0 0 -1\n", 2},
                    MalformedCase{"HugeCoordinate", "h\n1e300 2 15\n0 0 -1\n", 2},
                    MalformedCase{"Hexadecimal", "h\n0x10 2 15\n0 0 -1\n", 2},
                    MalformedCase{"RealPen", "h\n1 2 1.5\n0 0 -1\n", 2},
                    MalformedCase{"PenAbove15", "h\n1 2 16\n0 0 -1\n", 2},
                    MalformedCase{"PenBelowEndMark", "h\n1 2 -2\n0 0 -1\n", 2},
                    MalformedCase{"BlankLinesCount", "h\n\n\n1 2\n", 4}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

TEST(PlotFileRead, MissingFileIsReportedWithoutALine) {
    ScratchDirectory dir;
    PlotFile plot;
    PlotReadError error;
    EXPECT_FALSE(ReadPlotFile(dir.File("NONE.UGF"), plot, error));
    EXPECT_EQ(error.line, 0);
}

TEST(PlotFileRead, ReadsFromDisk) {
    ScratchDirectory dir;
    PlotFile plot;
    PlotReadError error;
    ASSERT_TRUE(ReadPlotFile(dir.Write("A.UGF", "h\r\n1 1 12\r\n2 2 0\r\n0 0 -1\r\n"), plot, error));
    EXPECT_EQ(plot.actions.size(), 2u);
}

TEST(PlotFileRead, ArbitraryBytesAreReadOrRefusedWithALine) {
    std::mt19937 random(12345);
    const std::string alphabet = "0123456789 .-+eEnaif\r\n\t\x01\xff";
    for (int round = 0; round < 300; ++round) {
        std::string text;
        int length = static_cast<int>(random() % 200);
        for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
        PlotFile plot;
        PlotReadError error;
        if (!Read(text, plot, error)) {
            EXPECT_GE(error.line, 1) << testing::PrintToString(text);
        }
        for (const PenAction& action : plot.actions) {
            EXPECT_LE(std::fabs(action.u), kMaxPlotCoordinate);
            EXPECT_GE(action.pen, 0);
            EXPECT_LE(action.pen, 15);
        }
    }
}
