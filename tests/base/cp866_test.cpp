#include <gtest/gtest.h>

#include "base/cp866.h"

TEST(Cp866, LiteralConvertsAtCompileTime) {
    EXPECT_STREQ("Крыло"_cp, "\x8A\xE0\xEB\xAB\xAE");
    EXPECT_STREQ("abc"_cp, "abc");
    EXPECT_STREQ("Ёё"_cp, "\xF0\xF1");
}

TEST(Cp866, RoundTripsEveryByte) {
    std::string all;
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    EXPECT_EQ(Utf8ToCp866(Cp866ToUtf8(all)), all);
}

TEST(Cp866, UnknownCharactersBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToCp866("€\xC3"), "??");
}
