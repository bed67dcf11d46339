// The splash screen: banner, title, version and place lines on the 80 x 25 text grid,
// then a short wait that ends early when a key is waiting.
#include "shell/splash_screen.h"

#include "base/cp866.h"
#include "base/numbers.h"
#include "device/device_table.h"
#include "ui/text.h"
#include "viewer/views.h"

SplashRecord Splash{};

// Strokes two cells wide, letters two blanks apart; the capital spans rows 1 to 7, the
// others rows 3 to 7, and the legs of the "Д" reach rows 8 and 9.
const char* const BannerRows[BannerRowCount] = {
    "       OOOOOO",
    "       OO  OO",
    "       OO  OO   OOOO     OOOOO    OOOO   OO    OO  OO    OO  OOOOO    OOOO",
    "       OO  OO  OO  OO    OO OO   OO  OO  OOO  OOO  OO   OOO  OO  OO  OO  OO",
    "       OO  OO  OOOOOO   OO  OO   OO  OO  OO OO OO  OO OO OO  OOOOO   OOOOOO",
    "      OOO  OO  OO  OO   OO  OO   OO  OO  OO    OO  OOO   OO  OO      OO  OO",
    "     OOO   OO  OO  OO  OOOOOOOO   OOOO   OO    OO  OO    OO  OO      OO  OO",
    "                       OO    OO",
    "                       OO    OO",
};

const char* const MakerTown = "Звездогорск"_cp;

namespace {

constexpr int16_t kWhite = 15;
constexpr int kSplashWaitSteps = 9;
constexpr int16_t kSplashWaitStepMs = 10;

std::string Repeated(const char* piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

void BlankLines(int count) {
    for (int i = 0; i < count; ++i) SplashTextLine(" ");
}

// Up to nine steps of 10 ms; the waiting key is left in the queue.
void WaitBriefly() {
    for (int step = 0; step < kSplashWaitSteps; ++step) {
        Device.Delay(kSplashWaitStepMs);
        if (Device.KeyPressed()) return;
    }
}

}  // namespace

void StartSplashGrid() {
    Splash.lineCounter = 0;
    Splash.cellWidth = RoundToInt16((DrawingWindow.windowWidth - 20) / 80.0);
    Splash.cellHeight = RoundToInt16(DrawingWindow.windowHeight / 50.0);
}

void SplashTextLine(std::string_view text) {
    ++Splash.lineCounter;
    DrawTextAt(text, 1, 2 * Splash.cellHeight * Splash.lineCounter, Splash.cellHeight,
               Splash.cellWidth);
}

void SplashBlockLine(std::string_view row) {
    ++Splash.lineCounter;
    const int w = Splash.cellWidth;
    const int top = 2 * Splash.cellHeight * Splash.lineCounter + 1;
    const int bottom = 2 * Splash.cellHeight * Splash.lineCounter + 2 * Splash.cellHeight;
    int x = 0;
    for (char cell : row) {
        if (cell != ' ')
            for (int y = top; y <= bottom; ++y)
                Device.Line(TruncToInt16(x), TruncToInt16(y), TruncToInt16(x + w), TruncToInt16(y));
        x += w;
    }
}

std::string SplashTitleLine(std::string_view title) {
    const int left = (55 - static_cast<int>(title.size())) / 2;
    return std::string(13 + (left > 0 ? left : 0), ' ') + std::string(title);
}

std::string SplashVersionLine(float version) {
    return std::string("    ░░░░░░░░░                     Версия "_cp) + FormatFixed(version, 3, 1) +
           "                        ░░░░░░░░░"_cp;
}

std::string SplashPlaceLine(int16_t year) {
    return "    " + Repeated("░"_cp, 29) + MakerTown + " " + FormatInt(year, 4) + "г."_cp +
           Repeated("░"_cp, 31);
}

void SplashScreen(std::string_view title, float version, int16_t year) {
    PrepareWindow();
    Device.SetColor(kWhite);
    StartSplashGrid();
    BlankLines(5);
    for (const char* row : BannerRows) SplashBlockLine(row);
    BlankLines(2);
    SplashTextLine("                    СИСТЕМА АВТОМАТИЗИРОВАННОГО ПРОЕКТИРОВАНИЯ"_cp);
    SplashTextLine(SplashTitleLine(title));
    SplashTextLine(SplashVersionLine(version));
    BlankLines(1);
    SplashTextLine(SplashPlaceLine(year));
    BlankLines(2);
    WaitBriefly();
}
