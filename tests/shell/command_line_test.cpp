// The command line of ladomira: platform options consumed, everything else counted.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

bool Parse(std::vector<const char*> arguments, CommandLine& line, std::string& error) {
    arguments.insert(arguments.begin(), "ladomira");
    return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data(), line, error);
}

TEST(CommandLine, DefaultsWithoutArguments) {
    CommandLine line;
    std::string error;
    ASSERT_TRUE(Parse({}, line, error));
    EXPECT_FALSE(line.headless);
    EXPECT_EQ(line.width, 640);
    EXPECT_EQ(line.height, 480);
    EXPECT_EQ(line.scale, 2);
    EXPECT_TRUE(line.keySources.empty());
    EXPECT_TRUE(line.parameters.empty());
    EXPECT_FALSE(line.showUsage);
    EXPECT_FALSE(line.showVersion);
}

TEST(CommandLine, PlatformOptionsAreNotParameters) {
    CommandLine line;
    std::string error;
    ASSERT_TRUE(Parse({"--headless", "--size", "800x600", "--scale=3", "--keys", "1 Enter",
                       "--script", "a.keys", "--screenshot", "s.png", "--dump=d.json", "--help",
                       "--version"},
                      line, error))
        << error;
    EXPECT_TRUE(line.headless);
    EXPECT_EQ(line.width, 800);
    EXPECT_EQ(line.height, 600);
    EXPECT_EQ(line.scale, 3);
    ASSERT_EQ(line.keySources.size(), 2u);
    EXPECT_FALSE(line.keySources[0].fromFile);
    EXPECT_EQ(line.keySources[0].text, "1 Enter");
    EXPECT_TRUE(line.keySources[1].fromFile);
    EXPECT_EQ(line.keySources[1].text, "a.keys");
    EXPECT_EQ(line.screenshotPath, "s.png");
    EXPECT_EQ(line.dumpPath, "d.json");
    EXPECT_TRUE(line.showUsage);
    EXPECT_TRUE(line.showVersion);
    EXPECT_TRUE(line.parameters.empty());
}

TEST(CommandLine, EveryOtherArgumentCountsAsParameter) {
    CommandLine line;
    std::string error;
    ASSERT_TRUE(Parse({"x", "--headless", "-q", "--", "PLANE.AER"}, line, error));
    EXPECT_EQ(line.parameters, (std::vector<std::string>{"x", "-q", "--", "PLANE.AER"}));
}

TEST(CommandLine, KeySourcesKeepTheirOrder) {
    CommandLine line;
    std::string error;
    ASSERT_TRUE(Parse({"--script", "first", "--keys", "", "--keys=Esc"}, line, error));
    ASSERT_EQ(line.keySources.size(), 3u);
    EXPECT_EQ(line.keySources[0].text, "first");
    EXPECT_EQ(line.keySources[1].text, "");
    EXPECT_EQ(line.keySources[2].text, "Esc");
}

TEST(CommandLine, SizeAcceptsEitherCross) {
    CommandLine line;
    std::string error;
    ASSERT_TRUE(Parse({"--size", "1920X1080"}, line, error));
    EXPECT_EQ(line.width, 1920);
    EXPECT_EQ(line.height, 1080);
}

struct BadLine {
    std::vector<const char*> arguments;
    const char* errorPart;
};

TEST(CommandLine, AWindowScreenFollowsTheUsableDesktop) {
    const struct {
        std::vector<const char*> arguments;
        int desktopWidth, desktopHeight;
        int width, height, scale;
    } cases[] = {
        {{}, 1920, 1050, 1280, 960, 1},
        {{}, 1024, 768, 1024, 768, 1},
        {{}, 1366, 740, 800, 600, 1},      // 1024x768 is too high for a laptop's desktop
        {{}, 2560, 1400, 1600, 1200, 1},
        {{}, 600, 400, 640, 480, 1},       // nothing fits: the smallest
        {{"--scale", "2"}, 1920, 1050, 640, 480, 2},
        {{"--scale", "2"}, 2560, 1400, 800, 600, 2},
        {{"--size", "1024x768"}, 1920, 1050, 1024, 768, 2},
        {{"--size", "700x500", "--scale", "3"}, 1920, 1050, 700, 500, 3},
    };
    for (const auto& c : cases) {
        CommandLine line;
        std::string error;
        ASSERT_TRUE(Parse(c.arguments, line, error)) << error;
        ChooseWindowScreen(line, c.desktopWidth, c.desktopHeight);
        EXPECT_EQ(line.width, c.width) << c.desktopWidth << "x" << c.desktopHeight;
        EXPECT_EQ(line.height, c.height) << c.desktopWidth << "x" << c.desktopHeight;
        EXPECT_EQ(line.scale, c.scale) << c.desktopWidth << "x" << c.desktopHeight;
    }
}

TEST(CommandLine, MalformedLinesAreRefusedWithAReason) {
    const BadLine cases[] = {
        {{"--size"}, "--size needs a value"},
        {{"--size", "640"}, "WIDTHxHEIGHT"},
        {{"--size", "640x"}, "WIDTHxHEIGHT"},
        {{"--size", "axb"}, "WIDTHxHEIGHT"},
        {{"--size", "100x100"}, "WIDTHxHEIGHT"},
        {{"--size", "639x480"}, "640x200"},
        {{"--size", "640x199"}, "640x200"},
        {{"--size", "99999x480"}, "WIDTHxHEIGHT"},
        {{"--size", "-640x480"}, "WIDTHxHEIGHT"},
        {{"--scale", "0"}, "--scale needs"},
        {{"--scale", "9"}, "--scale needs"},
        {{"--scale", "2.5"}, "--scale needs"},
        {{"--keys"}, "--keys needs a value"},
        {{"--script", ""}, "--script needs a file name"},
        {{"--screenshot="}, "--screenshot needs a file name"},
        {{"--dump"}, "--dump needs a value"},
        // A mistyped option is no parameter: it would silently skip the help screen.
        {{"--bogus"}, "unknown option --bogus"},
        {{"x", "--sise=800x600"}, "unknown option --sise"},
    };
    for (const BadLine& bad : cases) {
        CommandLine line;
        std::string error;
        EXPECT_FALSE(Parse(bad.arguments, line, error)) << bad.arguments[0];
        EXPECT_NE(error.find(bad.errorPart), std::string::npos) << error;
    }
}

}  // namespace
