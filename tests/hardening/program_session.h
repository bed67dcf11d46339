// The whole program run inside this process, headless, in the current directory: the
// start-up steps, the main loop (as often as wanted) and the shutdown steps, with the
// keys fed one script action at a time through the device's key slots.
#pragma once

#include <cstdint>
#include <string>

// What a key source gives: the script text of the next action (one key or click), not
// yet (a poll of the keyboard should find nothing now), or the end: once the source is
// used up the reads get Esc and Enter by turns, so that the program leaves whatever menu,
// field or line editor it is in and comes back to its main menu.
enum class Feed { kAction, kNotYet, kEnd };
// `reading` is true when the program takes a key, false when it only looks for one.
using NextAction = Feed (*)(bool reading, std::string& script);

struct KeyFeedRecord {
    uint64_t actionsFed = 0;        // actions handed to the program
    double slowestSeconds = 0;      // longest wall time the program took over one action
    uint64_t slowestAction = 0;     // its number (1-based)
    std::string slowestScript;      // its script text
    bool sourceUsedUp = false;      // the source has given its last action
    uint64_t readsAfterEnd = 0;     // key reads after the source was used up
    std::string badScript;          // an action the key-script parser refused
};
extern KeyFeedRecord KeyFeed;

// Opens the headless screen (width x height), skips the help screen as a command-line
// parameter does, and runs the start-up steps. False when the screen cannot be opened.
bool StartProgramSession(int width, int height);

// From now on the program reads its keys from `next`.
void FeedKeysFrom(NextAction next);

// From now on `observer` runs whenever the program waits through the device's Delay
// (after a message, for instance), before the wait; nullptr for none.
void WatchDelays(void (*observer)(int16_t milliseconds));

// Runs the main menu loop until it returns (Esc or "~" at the main menu).
void RunMainMenuLoop();

// The shutdown steps (graphics closed, fonts and display list freed, paging file erased)
// and the screen closed.
void EndProgramSession();
