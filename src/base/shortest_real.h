// The shortest text of a float that reads back as the same float, laid out as
// std::to_chars lays it out: fixed or exponential, whichever is shorter (fixed on a
// tie), with the exact integer when fixed needs trailing digits. The same text on
// every compiler and library, so the JSON output does not depend on the build.
#pragma once

#include <string>

// "nan", "inf" and "-inf" for the values that are not finite.
std::string ShortestReal(float value);
