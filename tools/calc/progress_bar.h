// A progress bar on standard error for studies that take longer than a second, drawn
// only when standard error is a terminal and cleared at the end.
#pragma once

#include <chrono>
#include <ostream>

struct ProgressBar {
    bool terminal;
    long long total;  // 0 when unknown (a batch read as it comes)
    long long done;
    std::chrono::steady_clock::time_point start, drawn;
    bool shown;
};

ProgressBar StartProgress(long long total, bool terminal);

// Counts one more variant and redraws at most ten times a second, from the first second.
void AdvanceProgress(ProgressBar& bar, std::ostream& err);

// Clears the bar when it was shown.
void EndProgress(ProgressBar& bar, std::ostream& err);
