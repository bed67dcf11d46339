// Run-time conversions between CP866 and UTF-8.
#include "base/cp866.h"

// Converts text between CP866 bytes and UTF-8, one character at a time by way of its Unicode code
// point. Towards UTF-8 a byte indexes the header's table; towards CP866 the header's decoder
// yields a code point, which is searched for in that table. The well-formedness check is stricter
// than that decoder, and the conversion does not call it.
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
        // Three bytes are enough, as no table entry exceeds 0xFFFF: 0x2116 becomes E2 84 96.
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

// Length of the well-formed UTF-8 sequence at text[i], 0 when there is none.
static std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) return 1;
    // C0 and C1 could only start overlong forms, F5 and up only values beyond U+10FFFF.
    std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
    const unsigned char second = static_cast<unsigned char>(text[i + 1]);
    // In order: overlong three-byte forms, surrogates, overlong four-byte forms, values above
    // U+10FFFF.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
        return 0;
    return length;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string Utf8ToCp866(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // The decoder advances i, stopping before a byte that breaks a sequence, so D0 followed by 'A'
    // gives "?A".
    for (std::size_t i = 0; i < text.size();)
        out += static_cast<char>(CodePointToCp866(cp866_detail::DecodeUtf8(text.data(), text.size(), i)));
    return out;
}
