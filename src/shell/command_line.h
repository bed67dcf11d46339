// The command line of `ladomira`: the platform options, which are consumed before the
// program counts its parameters, and the parameters themselves (any other argument;
// their number only decides whether the help screen is shown).
#pragma once

#include <string>
#include <vector>

// One source of scripted keys, in command-line order.
struct KeySource {
    bool fromFile = false;  // --script FILE (text is the path) or --keys "SCRIPT"
    std::string text;
};

struct CommandLine {
    bool headless = false;
    int width = 640;
    int height = 480;
    int scale = 2;
    bool sizeGiven = false;   // --size: otherwise a window follows the desktop
    bool scaleGiven = false;  // --scale
    std::vector<KeySource> keySources;
    std::string screenshotPath;  // --screenshot: the last screen, written at exit
    std::string dumpPath;        // --dump: every aircraft field as JSON, written at exit
    bool showUsage = false;      // --help
    bool showVersion = false;    // --version
    std::vector<std::string> parameters;
};

// Smallest and largest screen the program accepts with --size, and the largest scale.
inline constexpr int MinScreenWidth = 640;  // the menu panel needs the width
inline constexpr int MinScreenHeight = 200;
inline constexpr int MaxScreenSide = 4096;
inline constexpr int MaxWindowScale = 8;

// The screen sizes a window chooses from when no --size was given, smallest first.
struct ScreenSize {
    int width, height;
};
inline constexpr ScreenSize WindowScreenSizes[] = {
    {640, 480}, {800, 600}, {1024, 768}, {1280, 960}, {1600, 1200}};

// Without --size the window's screen is the largest of WindowScreenSizes that fits the
// usable desktop at the scale (1 unless --scale was given); with --size alone the
// scale stays 2 (the window backend lowers it until the window fits).
void ChooseWindowScreen(CommandLine& line, int desktopWidth, int desktopHeight);

// Reads argv[1..argc-1]. Options take their value as the next argument or after "="
// (--size=800x600). On a malformed command line returns false with a one-line error.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine& line, std::string& error);

// The text printed for --help (UTF-8, several lines).
std::string UsageText();
// The text printed for --version (UTF-8, one line).
std::string VersionText();
