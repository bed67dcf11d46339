// The built-in stroke font: its encoding, the glyphs fixed by their shapes, the loader's
// first-definition rule, and that the letters stay apart at the smallest text size.
#include "ui/stroke_font.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/cp866.h"
#include "platform/platform.h"
#include "ui/text.h"
#include "ui/ui_toolkit.h"
#include "ui_fixture.h"

namespace {

struct Point {
    bool penUp;
    int x, y;
    bool operator==(const Point&) const = default;
};

// The built-in data decoded: code -> points, in definition order.
std::map<int, std::vector<Point>> DecodeBuiltInFont(int& pairs) {
    std::map<int, std::vector<Point>> glyphs;
    int code = -1;
    for (pairs = 0; pairs < kStrokeFontDataSize / 2; ++pairs) {
        int first = BuiltInStrokeFont[2 * pairs], second = BuiltInStrokeFont[2 * pairs + 1];
        if (first == 255) break;
        if (second == 255) {
            code = first;
            glyphs[code];
            continue;
        }
        glyphs[code].push_back({first > 128, first > 128 ? 256 - first : first,
                                second > 128 ? second - 256 : second});
    }
    return glyphs;
}

std::set<int> CodesWithGlyphs() {
    std::set<int> codes{' '};
    for (int c = 0x21; c <= 0x26; ++c) codes.insert(c);
    for (int c = 0x28; c <= 0x7A; ++c) codes.insert(c);
    codes.insert(0x7C);
    for (int c = 0x80; c <= 0xAF; ++c) codes.insert(c);
    for (int c = 0xE0; c <= 0xEF; ++c) codes.insert(c);
    return codes;
}

TEST(BuiltInStrokeFont, EncodingHolds155GlyphsOf1125PointsThenTheEndMark) {
    int pairs = 0;
    auto glyphs = DecodeBuiltInFont(pairs);
    EXPECT_EQ(pairs, 1280);  // the end mark is the 1281st pair
    EXPECT_EQ(BuiltInStrokeFont[2560], 255);
    std::set<int> codes;
    int points = 0;
    for (const auto& [code, path] : glyphs) {
        codes.insert(code);
        points += static_cast<int>(path.size());
        if (!path.empty()) {
            EXPECT_TRUE(path.front().penUp) << "glyph " << code << " starts with a move";
        }
    }
    EXPECT_EQ(codes, CodesWithGlyphs());
    EXPECT_EQ(points, 1125);
}

TEST(BuiltInStrokeFont, GlyphsGivenByTheirPointsAndTheSymbols) {
    auto up = [&](int x, int y) { return Point{true, x, y}; };
    auto down = [&](int x, int y) { return Point{false, x, y}; };
    const struct {
        unsigned char code;
        std::vector<Point> points;
    } cases[] = {
        {'-', {up(10, 40), down(50, 40)}},
        {'.', {up(30, 0), down(30, 10), down(40, 10), down(40, 0), down(30, 0)}},
        {',', {up(40, 0), down(30, 0), down(30, 10), down(40, 10), down(40, 0), down(30, -10)}},
        {'0', {up(10, 10), down(10, 60), down(20, 70), down(40, 70), down(50, 60), down(50, 10),
               down(40, 0), down(20, 0), down(10, 10)}},
        {'1', {up(30, 50), down(40, 70), down(40, 0)}},
        {'[', {up(50, 70), down(30, 70), down(30, 0), down(50, 0)}},
        {']', {up(30, 70), down(50, 70), down(50, 0), down(30, 0)}},
        {static_cast<unsigned char>("Й"_cp[0]),
         {up(10, 70), down(10, 0), down(50, 70), down(50, 0), up(20, 80), down(40, 80)}},
        {'_', {up(10, 30), down(50, 30), up(10, 45), down(50, 45), up(30, 20), down(40, 55)}},
        {'&', {up(2, 0), down(30, -70), down(70, 70)}},
        {'^', {up(10, 80), down(50, 127), down(110, 20)}},
    };
    int pairs = 0;
    auto glyphs = DecodeBuiltInFont(pairs);
    for (const auto& c : cases) EXPECT_EQ(glyphs[c.code], c.points) << "glyph " << int(c.code);
    // The degree sign: a small closed ring at the top of the cell.
    const auto& degree = glyphs['`'];
    ASSERT_GE(degree.size(), 4u);
    EXPECT_EQ(degree.front().x, degree.back().x);
    EXPECT_EQ(degree.front().y, degree.back().y);
    for (const Point& p : degree) EXPECT_GE(p.y, 40);
    // The "-" of the Part's byte example.
    std::vector<uint8_t> minus;
    for (int i = 0; i < kStrokeFontDataSize; i += 2)
        if (BuiltInStrokeFont[i] == '-' && BuiltInStrokeFont[i + 1] == 255)
            minus.assign(BuiltInStrokeFont.begin() + i, BuiltInStrokeFont.begin() + i + 6);
    EXPECT_EQ(minus, (std::vector<uint8_t>{0x2D, 0xFF, 0xF6, 0x28, 0x32, 0x28}));
}

class StrokeFontTablesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(AllocateStrokeFontTables()); }
    void TearDown() override { ReleaseStrokeFontTables(); }
};

TEST_F(StrokeFontTablesTest, LoaderFillsTheTablesAndTheFirstDefinitionWins) {
    int16_t next = 0, width = 0, height = 0;
    LoadStrokeFont(0, next, width, height);
    EXPECT_EQ(next, 1125);
    EXPECT_EQ(width, 70);
    EXPECT_EQ(height, 70);
    EXPECT_EQ(StrokeFont.pointCounts[int{'-'}], 2);
    int minus = StrokeFont.firstPoints[int{'-'}];
    EXPECT_EQ(StrokeFont.firstCoordinates[minus], 0xF6);
    EXPECT_EQ(StrokeFont.secondCoordinates[minus + 1], 0x28);
    EXPECT_EQ(StrokeFont.pointCounts[int{'~'}], 0);
    EXPECT_EQ(StrokeFont.pointCounts[int{' '}], 0);
    // Loading font 0 again keeps every definition and stores nothing.
    LoadStrokeFont(0, next, width, height);
    EXPECT_EQ(next, 1125);
    EXPECT_EQ(StrokeFont.firstPoints[int{'-'}], minus);
    // Font 1 loads behind font 0 in the same tables.
    LoadStrokeFont(1, next, width, height);
    EXPECT_EQ(next, 2250);
    EXPECT_EQ(StrokeFont.firstPoints[256 + int{'-'}], minus + 1125);
    EXPECT_EQ(StrokeFont.pointCounts[256 + int{'-'}], 2);
}

TEST_F(StrokeFontTablesTest, LoaderStopsAtTheEndOfThePointTables) {
    int16_t next = 3500, width = 0, height = 0;
    LoadStrokeFont(0, next, width, height);
    EXPECT_EQ(next, kStrokeFontPointCapacity);
    int16_t badFont = 0;
    LoadStrokeFont(7, badFont, width, height);  // no such font: nothing happens
    EXPECT_EQ(badFont, 0);
}

class FontLookTest : public UiTest {
protected:
    // The glyph drawn 7 pixels high and wide, as rows of '#' and '.': the font's own
    // glyph, so "\" and "|" are drawn as characters and "_" as the font's sign.
    std::string Bitmap(unsigned char code) {
        TextEscapeMode = code == '\\' || code == '|' ? 2 : 0;
        Device.SetWindow(0, 0, 639, 479);
        Device.ClearWindow();
        Device.SetColor(15);
        DrawTextAt(std::string(1, static_cast<char>(code)), 20, 20, 7, 7);
        std::string rows;
        for (int y = 6; y <= 28; ++y)
            for (int x = 16; x <= 32; ++x) rows += platform::PixelAt(x, y) ? '#' : '.';
        return rows;
    }
};

// Letters that share their shape across the alphabets; every other pair of glyphs must
// look different even at the smallest size.
TEST_F(FontLookTest, GlyphsAreDistinctAtSevenPixelsExceptSharedShapes) {
    const char* shared[] = {"AА", "BВ", "EЕ", "HН", "MМ", "OО", "PР", "CС", "TТ", "XХ",
                            "aа", "eе", "oо", "pр", "cс", "xх", "yу"};
    std::set<std::pair<int, int>> allowed;
    for (const char* pair : shared) {
        std::string cp = Utf8ToCp866(pair);
        allowed.insert({static_cast<unsigned char>(cp[0]), static_cast<unsigned char>(cp[1])});
    }
    std::map<std::string, int> seen;
    for (int code : CodesWithGlyphs()) {
        if (code == ' ') continue;
        std::string bitmap = Bitmap(static_cast<unsigned char>(code));
        EXPECT_NE(bitmap.find('#'), std::string::npos) << "glyph " << code << " draws nothing";
        auto [it, inserted] = seen.emplace(bitmap, code);
        if (!inserted) {
            EXPECT_TRUE(allowed.count({it->second, code}))
                << "glyphs " << it->second << " and " << code << " look the same at 7 pixels";
        }
    }
    // A Cyrillic letter and a Latin letter or digit of another shape differ in more than
    // a pixel or two (n and п once differed in one).
    auto isCyrillic = [](int code) { return code >= 0x80; };
    for (const auto& [latinBitmap, latin] : seen) {
        if (isCyrillic(latin)) continue;
        for (const auto& [cyrillicBitmap, cyrillic] : seen) {
            if (!isCyrillic(cyrillic) || allowed.count({latin, cyrillic})) continue;
            int differing = 0;
            for (size_t i = 0; i < latinBitmap.size(); ++i) differing += latinBitmap[i] != cyrillicBitmap[i];
            EXPECT_GE(differing, 3) << "glyphs " << latin << " and " << cyrillic << " at 7 pixels";
        }
    }
}

}  // namespace
