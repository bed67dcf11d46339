// Rounding, conversion and fixed-width formatting of numbers.
#include "base/numbers.h"

#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

template <typename Int>
static Int ClampToInt(double value) {
    if (std::isnan(value)) return 0;
    constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
    if (value <= lo) return std::numeric_limits<Int>::min();
    if (value >= hi) return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

int32_t RoundToInt(double value) { return ClampToInt<int32_t>(std::nearbyint(value)); }
int16_t RoundToInt16(double value) { return ClampToInt<int16_t>(std::nearbyint(value)); }
int32_t TruncToInt(double value) { return ClampToInt<int32_t>(std::trunc(value)); }
int16_t TruncToInt16(double value) { return ClampToInt<int16_t>(std::trunc(value)); }

std::string FormatFixed(double value, int width, int decimals) {
    if (!std::isfinite(value)) {
        std::string dashes = "-----";
        return dashes.size() < static_cast<size_t>(width)
                   ? std::string(width - dashes.size(), ' ') + dashes
                   : dashes;
    }
    if (decimals < 0) decimals = 0;
    if (decimals > 30) decimals = 30;
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, value);
    return buffer;
}

std::string FormatInt(long value, int width) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%*ld", width, value);
    return buffer;
}

bool ParseReal(const std::string& text, double& value) {
    const char* begin = text.c_str();
    while (*begin == ' ' || *begin == '\t') ++begin;
    if (*begin == '\0') return false;
    char* end = nullptr;
    errno = 0;
    double parsed = std::strtod(begin, &end);
    if (end == begin) return false;
    while (*end == ' ' || *end == '\t' || *end == '\r' || *end == '\n') ++end;
    if (*end != '\0' || errno == ERANGE || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}
