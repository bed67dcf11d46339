#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "base/shortest_real.h"

TEST(ShortestReal, LayoutOfTypicalValues) {
    struct Case { float in; const char* out; } cases[] = {
        {0.1f, "0.1"},          {1.5f, "1.5"},        {-2.25f, "-2.25"},   {100.0f, "100"},
        {10000.0f, "10000"},    {100000.0f, "1e+05"}, {1e10f, "1e+10"},    {0.0001f, "1e-04"},
        {0.001f, "0.001"},      {123456789.0f, "123456792"},               {16777216.0f, "16777216"},
        {1e-40f, "1e-40"},      {3.4e38f, "3.4e+38"}, {0.0f, "0"},         {-0.0f, "-0"},
        {1.17549435e-38f, "1.1754944e-38"},           {std::numeric_limits<float>::denorm_min(), "1e-45"},
    };
    for (auto c : cases) EXPECT_EQ(ShortestReal(c.in), c.out) << c.out;
    EXPECT_EQ(ShortestReal(std::nanf("")), "nan");
    EXPECT_EQ(ShortestReal(-std::numeric_limits<float>::infinity()), "-inf");
}

// Where the standard library has the float form, the text is the same as its text.
TEST(ShortestReal, SameTextAsToChars) {
    std::mt19937 random(7);
    int differing = 0;
    for (int i = 0; i < 300000; ++i) {
        const uint32_t bits = i < 2000 ? static_cast<uint32_t>(i) : random();  // denormals first
        float value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        char buffer[64];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        if (ShortestReal(value) != std::string(buffer, end) && ++differing < 5) ADD_FAILURE() << std::string(buffer, end);
    }
    EXPECT_EQ(differing, 0);
}
