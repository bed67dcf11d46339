#include <gtest/gtest.h>

#include "base/cp866.h"

#include <string>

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

TEST(Cp866, Utf8Validity) {
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {"", true},
        {"plane.aer", true},
        {"Самолет", true},
        {"\xE2\x82\xAC", true},              // outside the code page, still UTF-8
        {"\xF0\x9F\x9B\xA9", true},         // four bytes
        {"\xFF\x80", false},                  // no lead byte
        {"\x80", false},                       // a lone continuation
        {"\xD0", false},                       // cut short
        {"\xC0\xAF", false},                  // overlong "/"
        {"\xE0\x80\xAF", false},             // overlong, three bytes
        {"\xED\xA0\x80", false},             // a surrogate
        {"\xF4\x90\x80\x80", false},        // above U+10FFFF
        {"\x8F\xAE\xAB\xA5\xE2", false},    // CP866 bytes
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.text), c.valid) << testing::PrintToString(c.text);
}
