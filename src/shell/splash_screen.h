// The start-up splash screen: an 80-column text screen imitated on the graphics screen,
// with the block-letter banner of the product name, the title, the version and the year.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The splash grid and its line counter. A text line k (counter value after the
// increase) has its baseline at y = 2 * cellHeight * k.
struct SplashRecord {
    int16_t lineCounter;
    int16_t cellWidth;   // (windowWidth - 20) / 80, to the nearest integer
    int16_t cellHeight;  // windowHeight / 50, to the nearest integer
};
extern SplashRecord Splash;

// The nine banner rows: "O" a filled cell, a blank an empty one.
inline constexpr int BannerRowCount = 9;
extern const char* const BannerRows[BannerRowCount];

// Town of the place line.
extern const char* const MakerTown;

// Prepares the drawing window, writes the whole screen and waits up to 90 ms or until
// a key is waiting (the key is left for the next screen).
void SplashScreen(std::string_view title, float version, int16_t year);

// Sets the grid from the current drawing window; the counter starts at 0.
void StartSplashGrid();
// Next line: the text in letters one cell high and wide, at x = 1.
void SplashTextLine(std::string_view text);
// Next line: every non-blank character of the row fills its cell.
void SplashBlockLine(std::string_view row);

// The texts of the title, version and place lines.
std::string SplashTitleLine(std::string_view title);
std::string SplashVersionLine(float version);
std::string SplashPlaceLine(int16_t year);
