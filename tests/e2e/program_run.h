// Runs the ladomira program in a fresh directory of its own and collects what it left:
// exit status, terminal output, the dumped aircraft and the files it wrote.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/scratch_directory.h"

struct ProgramRun {
    int exitCode = -1;  // -1: did not end normally (signal, could not start)
    std::string out;    // stdout
    std::string err;    // stderr
};

// Runs the program with the arguments in the directory; extraEnvironment entries
// ("NAME=value", or "NAME=" to remove NAME) adjust the inherited environment.
ProgramRun RunLadomira(const std::vector<std::string>& arguments,
                       const std::filesystem::path& directory,
                       const std::vector<std::string>& extraEnvironment = {});

// Headless run with the key script, dumping the aircraft to dump.json in the directory.
ProgramRun RunKeys(const std::string& keys, const std::filesystem::path& directory,
                   std::vector<std::string> extraArguments = {});

// The number that follows "name": in a JSON text; NaN when the member is missing or null.
double JsonNumber(const std::string& json, const std::string& name);
// The string value of "name": (no unescaping beyond \" and \\); "" when missing.
std::string JsonText(const std::string& json, const std::string& name);
