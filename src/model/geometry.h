// Small geometric formulas shared by the defaults and the airframe calculation, and
// the one way a computed real is stored: as a float, NaN when it is not finite.
#pragma once

#include <cmath>
#include <limits>

#include "model/aircraft_params.h"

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

// Chord factor of a straight-tapered surface: mean chord = root chord × factor.
inline double TaperFactor(double taper) { return 0.5 / taper + 0.5; }

inline double TrapezoidArea(double span, double rootChord, double taper) {
    return span * rootChord * TaperFactor(taper);
}

// Wetted surface of the fuselage.
inline double FuselageSurface(const AircraftParams& a) {
    return 1.7 * double(a.fuselageLength) * (double(a.fuselageHeight) + a.fuselageWidth);
}

// Monoplane wing area: the outer panels plus the part inside the fuselage.
inline double MonoplaneWingArea(const AircraftParams& a) {
    double outer = TrapezoidArea(double(a.wingSpan) - a.fuselageWidth, a.wingRootChord, a.wingTaper);
    return outer + double(a.wingRootChord) * a.fuselageWidth;
}

inline double TotalSurfaceArea(const AircraftParams& a) {
    return 2.0 * (double(a.wingArea) + a.htArea + a.vtArea) + FuselageSurface(a);
}
