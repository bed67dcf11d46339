// The soak: random keys and clicks through every menu and form of the headless program,
// in a fresh directory of its own, checking that every action is handled within a second
// of wall time, that the paging file is gone at the end and that nothing outside the
// soak's own directory was written.
#pragma once

#include <cstdint>
#include <string>

struct SoakResult {
    uint64_t actions = 0;        // keys and clicks handled
    uint64_t mainLoopRuns = 0;   // times the program left its main menu and was re-entered
    uint64_t filesWritten = 0;   // files the program left in its directory
    double slowestSeconds = 0;
    std::string slowestAction;
    std::string failure;         // "" when every check held
};

constexpr double kSlowestAllowedSeconds = 1.0;

SoakResult RunSoak(uint64_t seed, uint64_t actions);
