// The end of the program from wherever it comes: the main loop, a used-up key script,
// a second close of the window. The outputs asked for on the command line (the last
// screen, the aircraft as JSON) are written first, then the normal shutdown runs.
#pragma once

#include <string>

struct ExitRecord {
    std::string screenshotPath;  // "" for none
    std::string dumpPath;        // "" for none
    bool announceScreenshot;     // print where the screen went (no display)
};
extern ExitRecord ProgramExit;

// Writes the requested outputs, shuts the program down and ends the process: code 0,
// or 1 when an output could not be written (the reason goes to stderr).
[[noreturn]] void FinishProgram();

// Script end: before the main menu the read gets Esc (so start-up runs to the main
// menu); afterwards the program ends.
void EndOfScriptHandler();
