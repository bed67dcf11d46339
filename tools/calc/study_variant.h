// One variant of a study: the aircraft as the command line gives it, with the
// variant's own settings on top, calculated exactly as a single run with the same
// inputs would calculate it.
#pragma once

#include <string>
#include <vector>

#include "calc_options.h"

struct AircraftField;

// Keeps the aircraft and propeller as they are now (files read, command-line settings
// applied) as the start of every variant.
void KeepStudyBase();

// Restores the start and applies `settings` (nothing is calculated yet).
void StartVariant(const std::vector<FieldSetting>& settings);

// Restores the start, applies `settings` and runs the passes; then reads `fields` into
// `values` (NaN where a figure cannot be computed). The first `asSet` fields are read
// before the passes: the inputs as the settings left them (a pitch kept within the
// propeller's range, say), which the calculation may change afterwards (a tail's root
// chord resized from its static moment).
void CalculateVariant(const std::vector<FieldSetting>& settings, int passes,
                      const std::vector<const AircraftField*>& fields, std::size_t asSet,
                      std::vector<double>& values);
