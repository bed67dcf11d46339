// Random keys and clicks for the soak: menu digits, the leaving keys, viewer keys,
// numbers typed at their extremes on purpose (0, negative, 1e30, 1e-30, 1e38, digits
// only, 255 characters), file names, clicks anywhere on the screen. The same seed gives
// the same actions on every machine.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "program_session.h"

// Starts a source of `count` actions for a screen of width x height.
void StartSoakKeys(uint64_t seed, uint64_t count, int width, int height);

// The next action as key-script text (a NextAction).
Feed NextSoakAction(bool reading, std::string& script);

// From now on every action is also written to `log` (one per line, flushed at once, so
// the log of a soak that hangs is complete); nullptr for none.
void LogSoakActionsTo(std::FILE* log);

// The actions given so far, most recent last (at most the last 40), for a report.
std::string RecentSoakActions();
