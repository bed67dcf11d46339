// The printing program as a user runs it: options, exit status and messages.
#include "plot_options.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

#include "support/scratch_directory.h"

namespace {

struct RunResult {
    int status = -1;
    std::string errors;
};

RunResult RunPlot(const ScratchDirectory& dir, const std::string& args) {
    std::string errorsPath = dir.File("stderr.txt");
    std::string command = "cd '" + dir.path.string() + "' && '" LADOMIRA_PLOT_EXE "' " + args +
                          " 2>'" + errorsPath + "' >/dev/null";
    int raw = std::system(command.c_str());
    RunResult result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.errors = ReadWholeFile(errorsPath);
    return result;
}

const char* kGoodPlot = "     X     Y  PenNo\r\n 0.00  0.00 15\r\n50.00 20.00 0\r\n 0.00  0.00 -1\r\n";

}  // namespace

TEST(PlotOptionsTest, DefaultsAndEveryOption) {
    PlotOptions options;
    std::string error;
    ASSERT_TRUE(ParsePlotOptions({"dir/PLANE.UGF"}, options, error));
    EXPECT_EQ(options.outputPath, "dir/PLANE.pdf");
    EXPECT_EQ(options.format, PlotFormat::Pdf);
    EXPECT_EQ(options.render.page, PageKind::A4);
    EXPECT_FALSE(options.render.mono);
    EXPECT_DOUBLE_EQ(options.render.penWidthMm, 0.35);

    PlotOptions all;
    ASSERT_TRUE(ParsePlotOptions({"--mono", "-o", "x.PNG", "P.UGF", "--page", "fit",
                                  "--pen-width", "0.7"},
                                 all, error));
    EXPECT_EQ(all.inputPath, "P.UGF");
    EXPECT_EQ(all.outputPath, "x.PNG");
    EXPECT_EQ(all.format, PlotFormat::Png);
    EXPECT_EQ(all.render.page, PageKind::Fit);
    EXPECT_TRUE(all.render.mono);
    EXPECT_DOUBLE_EQ(all.render.penWidthMm, 0.7);
}

TEST(PlotOptionsTest, RefusesBadArguments) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"P.UGF", "-o"},
        {"P.UGF", "-o", "x.jpg"},
        {"P.UGF", "--page", "A5"},
        {"P.UGF", "--pen-width", "0"},
        {"P.UGF", "--pen-width", "-1"},
        {"P.UGF", "--pen-width", "thick"},
        {"P.UGF", "--pen-width", "1000"},
        {"P.UGF", "--colour"},
        {"P.UGF", "Q.UGF"},
    };
    for (const auto& args : cases) {
        PlotOptions options;
        std::string error;
        EXPECT_FALSE(ParsePlotOptions(args, options, error)) << testing::PrintToString(args);
        EXPECT_FALSE(error.empty());
    }
}

TEST(PlotProgram, WritesEachFormat) {
    ScratchDirectory dir;
    dir.Write("PLANE.UGF", kGoodPlot);
    EXPECT_EQ(RunPlot(dir, "PLANE.UGF").status, 0);
    EXPECT_TRUE(std::filesystem::exists(dir.File("PLANE.pdf")));
    EXPECT_EQ(RunPlot(dir, "PLANE.UGF -o out.svg --page A3").status, 0);
    EXPECT_EQ(RunPlot(dir, "PLANE.UGF -o out.png --mono --pen-width 0.5").status, 0);
    EXPECT_TRUE(std::filesystem::exists(dir.File("out.svg")));
    EXPECT_TRUE(std::filesystem::exists(dir.File("out.png")));
}

TEST(PlotProgram, MalformedLineStopsWithFileAndLine) {
    ScratchDirectory dir;
    dir.Write("BAD.UGF", "     X     Y  PenNo\r\n 1.00  2.00 15\r\n 1.00 oops 0\r\n 0.00  0.00 -1\r\n");
    RunResult result = RunPlot(dir, "BAD.UGF -o bad.png");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.errors.find("BAD.UGF:3:"), std::string::npos) << result.errors;
    EXPECT_FALSE(std::filesystem::exists(dir.File("bad.png")));
}

TEST(PlotProgram, MissingInputAndBadUsage) {
    ScratchDirectory dir;
    RunResult missing = RunPlot(dir, "NONE.UGF");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.errors.find("NONE.UGF"), std::string::npos);
    EXPECT_EQ(RunPlot(dir, "").status, 2);
    EXPECT_EQ(RunPlot(dir, "X.UGF --page B5").status, 2);
    EXPECT_EQ(RunPlot(dir, "--help").status, 0);
}
