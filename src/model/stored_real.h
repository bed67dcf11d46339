// The one way a computed real is stored: as a float, NaN when it is not finite; and
// values "held as a single" within a computation.
#pragma once

#include <cmath>
#include <limits>

// A computed value stored into a single-precision field; results that cannot be
// computed (infinite, NaN, beyond the float range) become NaN.
inline float Single(double value) {
    // Beyond the float range the conversion gives an infinity (IEEE arithmetic).
    float stored = static_cast<float>(value);
    return std::isfinite(stored) ? stored : std::numeric_limits<float>::quiet_NaN();
}

// A value "held as a single" within a computation (infinities pass through; they
// become NaN when the result is stored).
inline double HeldAsSingle(double value) { return static_cast<double>(static_cast<float>(value)); }
