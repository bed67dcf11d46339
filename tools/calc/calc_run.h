// The batch tool's work: set up the model, read the files, apply the settings, run
// the passes and write the results.
#pragma once

#include <ostream>

#include "calc_options.h"

// Runs the tool with parsed options; returns the exit status (0, or 1 on a file error,
// reported as one line on `err`). Output files are written completely or not at all.
int RunCalc(const CalcOptions& options, std::ostream& out, std::ostream& err);

// The three result panels as the terminal shows them (UTF-8, a value that cannot be
// computed as "—").
std::string PanelsText();
