// The JSON form of the aircraft: every field of AircraftParams under its own name
// (the sweep arrays as arrays of sweepCount values), values that cannot be computed
// as null, plus the file title in UTF-8 and, when known, the number of passes run.
#pragma once

#include <string>

// One JSON object, UTF-8, ending with a newline. `passes` < 0 leaves the member out;
// a `currentFileName` (CP866) is added as the last member.
std::string AircraftJson(int passes, const std::string* currentFileName = nullptr);
