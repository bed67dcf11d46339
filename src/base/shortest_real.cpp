// Shortest round-trip text of a float: the digits come from libfmt (header-only), the
// layout is chosen here.
#include "base/shortest_real.h"

#define FMT_HEADER_ONLY
#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The value as significant digits d1 d2 ... dn and exponent: value = 0.d1d2...dn * 10^exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// Reads libfmt's shortest text ("123456790", "0.0001", "1.5e-40") into digits and exponent.
Decimal ShortestDigits(float magnitude) {
    const std::string text = fmt::format("{}", magnitude);
    const size_t e = text.find('e');
    const std::string mantissa = text.substr(0, e);
    Decimal d;
    int pointAt = -1;
    for (char c : mantissa) {
        if (c == '.') pointAt = static_cast<int>(d.digits.size());
        else d.digits += c;
    }
    if (pointAt < 0) pointAt = static_cast<int>(d.digits.size());
    d.exponent = pointAt + (e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1));
    const size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) return {"0", 1};
    d.digits.erase(0, first);
    d.exponent -= static_cast<int>(first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    return d;
}

std::string Exponential(const Decimal& d) {
    std::string out = d.digits.substr(0, 1);
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    const int exponent = d.exponent - 1;
    char tail[16];  // "e", a sign and the digits of any int
    std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + tail;
}

// Fixed notation; digits beyond the shortest ones are those of the exact integer value.
std::string Fixed(const Decimal& d, float magnitude) {
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent > count) {
        char exact[64];
        std::snprintf(exact, sizeof exact, "%.0f", static_cast<double>(magnitude));
        return exact;
    }
    if (d.exponent <= 0) return "0." + std::string(static_cast<size_t>(-d.exponent), '0') + d.digits;
    if (d.exponent == count) return d.digits;
    return d.digits.substr(0, static_cast<size_t>(d.exponent)) + "." + d.digits.substr(static_cast<size_t>(d.exponent));
}

}  // namespace

std::string ShortestReal(float value) {
    if (std::isnan(value)) return "nan";
    const std::string sign = std::signbit(value) ? "-" : "";
    const float magnitude = std::fabs(value);
    if (std::isinf(magnitude)) return sign + "inf";
    const Decimal d = ShortestDigits(magnitude);
    const std::string fixed = Fixed(d, magnitude), exponential = Exponential(d);
    return sign + (fixed.size() <= exponential.size() ? fixed : exponential);
}
