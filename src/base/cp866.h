// Code page 866 text: the one-byte encoding of everything the system shows and stores.
// Source literals are written in UTF-8 and converted at compile time with the _cp suffix:
//     EnterNumber("Размах крыла "_cp, Aircraft.wingSpan, result);
// Terminal output and window text input go through Cp866ToUtf8 / Utf8ToCp866.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Unicode code point of a CP866 byte.
char32_t Cp866ToCodePoint(unsigned char c);
// CP866 byte of a code point, or '?' when the code page has no such character.
unsigned char CodePointToCp866(char32_t cp);

std::string Cp866ToUtf8(std::string_view text);
// Invalid UTF-8 sequences and characters outside the code page become '?'.
std::string Utf8ToCp866(std::string_view text);
// True when the text is well-formed UTF-8 (no overlong forms, surrogates or code points
// above U+10FFFF).
bool IsValidUtf8(std::string_view text);

namespace cp866_detail {

constexpr char32_t kHighHalf[128] = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A,
    0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425,
    0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430,
    0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562,
    0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534,
    0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560,
    0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x0440, 0x0441, 0x0442,
    0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D,
    0x044E, 0x044F, 0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E, 0x00B0,
    0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0};

constexpr unsigned char ToCp866(char32_t cp) {
    if (cp < 0x80) return static_cast<unsigned char>(cp);
    for (int i = 0; i < 128; ++i)
        if (kHighHalf[i] == cp) return static_cast<unsigned char>(0x80 + i);
    return '?';
}

// Decodes one UTF-8 sequence at text[i], advancing i; malformed input yields U+FFFD.
constexpr char32_t DecodeUtf8(const char* text, std::size_t size, std::size_t& i) {
    unsigned char lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    char32_t cp = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= size || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return cp;
}

template <std::size_t N>
struct Utf8Literal {
    char bytes[N]{};
    consteval Utf8Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
    }
    consteval std::size_t Cp866Length() const {
        std::size_t count = 0;
        for (std::size_t i = 0; i + 1 < N;) {
            DecodeUtf8(bytes, N - 1, i);
            ++count;
        }
        return count;
    }
};

template <Utf8Literal S>
struct Converted {
    static constexpr auto text = [] {
        std::array<char, S.Cp866Length() + 1> out{};
        std::size_t o = 0;
        for (std::size_t i = 0; i + 1 < sizeof(S.bytes);)
            out[o++] = static_cast<char>(ToCp866(DecodeUtf8(S.bytes, sizeof(S.bytes) - 1, i)));
        return out;
    }();
};

}  // namespace cp866_detail

// "Текст"_cp is the CP866 form of a UTF-8 literal, as a NUL-terminated constant.
template <cp866_detail::Utf8Literal S>
constexpr const char* operator""_cp() {
    return cp866_detail::Converted<S>::text.data();
}
