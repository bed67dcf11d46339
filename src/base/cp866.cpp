// Run-time conversions between CP866 and UTF-8.
#include "base/cp866.h"

char32_t Cp866ToCodePoint(unsigned char c) {
    return c < 0x80 ? c : cp866_detail::kHighHalf[c - 0x80];
}

unsigned char CodePointToCp866(char32_t cp) { return cp866_detail::ToCp866(cp); }

static void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Cp866ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text) AppendUtf8(out, Cp866ToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp866(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
        out += static_cast<char>(CodePointToCp866(cp866_detail::DecodeUtf8(text.data(), text.size(), i)));
    return out;
}
