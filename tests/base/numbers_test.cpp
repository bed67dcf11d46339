#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/numbers.h"

TEST(Numbers, RoundHalfEven) {
    struct Case { double in, out; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}};
    for (auto c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(Numbers, ConversionsClampAndRejectNaN) {
    EXPECT_EQ(RoundToInt16(1e9), 32767);
    EXPECT_EQ(RoundToInt16(-1e9), -32768);
    EXPECT_EQ(RoundToInt(std::nan("")), 0);
    EXPECT_EQ(TruncToInt(-2.9), -2);
    EXPECT_EQ(RoundToInt(std::numeric_limits<double>::infinity()), 2147483647);
}

TEST(Numbers, FormatFixed) {
    EXPECT_EQ(FormatFixed(20.375, 6, 2), " 20.38");
    EXPECT_EQ(FormatFixed(1200, 5, 0), " 1200");
    EXPECT_EQ(FormatFixed(123456.0, 3, 1), "123456.0");
    EXPECT_EQ(FormatFixed(std::nan(""), 8, 2), "   -----");
}

TEST(Numbers, ParseReal) {
    double v = 99;
    EXPECT_TRUE(ParseReal(" -2.5", v));
    EXPECT_EQ(v, -2.5);
    EXPECT_TRUE(ParseReal(".5", v));
    EXPECT_EQ(v, 0.5);
    // Too small for a double is a number all the same: it rounds towards zero.
    for (const char* tiny : {"1e-310", "-1e-400", "1e-300"}) {
        v = 7;
        EXPECT_TRUE(ParseReal(tiny, v)) << tiny;
        EXPECT_LT(std::fabs(v), 1e-299) << tiny;
    }
    const std::vector<std::string> bad = {
        "", "abc", "12x", "3,5", "- 5", "nan", "inf", "1e999", "0x10", "0x1p3", ".", "1e", "e5",
        "1e+", std::string("0\0", 2), std::string("1\0" "5", 3)};
    for (const std::string& text : bad) {
        v = 7;
        EXPECT_FALSE(ParseReal(text, v)) << text;
        EXPECT_EQ(v, 7);
    }
}
