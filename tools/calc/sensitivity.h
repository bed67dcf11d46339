// Sensitivities of the aircraft as given: the elasticity of each main result (maximum
// speed, climb, minimum speed, take-off run and distance, take-off mass) to each real
// input that a form edits, by central differences, as a table sorted by magnitude or
// as JSON.
#pragma once

#include <ostream>

#include "calc_options.h"

// The relative step of the central differences: each input is set to (1 ± h) times its
// value. The take-off run and distance come from a 0.1 s integration and move in steps
// of about 1 % of their value, the thrust balance is solved to 1e-4 of the rotation
// speed, and the level-flight sweep to 0.25 m/s; with 5 % the steps of the figures add
// at most about ±0.1 to an elasticity, while the error of the difference quotient for
// smooth figures stays near h²/6 of their curvature terms (below 1 %).
constexpr double kSensitivityStep = 0.05;

// Prints the elasticities (JSON with --json); returns the exit status.
int RunSensitivity(const CalcOptions& options, std::ostream& out, std::ostream& err);
