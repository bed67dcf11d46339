// Small geometric formulas shared by the defaults, the airframe calculation and the
// screens.
#pragma once

#include "model/aircraft_params.h"
#include "model/stored_real.h"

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
