// ladomira-soak: the soak as a program of its own, for long runs with any seed.
//   ladomira-soak [--seed N] [--keys N] [--script FILE]
// --script writes the actions, one per line, as they are given (so also of a soak that
// hangs and is killed).
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>

#include "soak_keys.h"
#include "soak_run.h"

int main(int argc, char** argv) {
    uint64_t seed = 1, keys = 100000;
    std::FILE* log = nullptr;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seed") == 0) seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (std::strcmp(argv[i], "--script") == 0) log = std::fopen(argv[i + 1], "w");
        else if (std::strcmp(argv[i], "--keys") == 0) keys = std::strtoull(argv[i + 1], nullptr, 10);
        else {
            std::cerr << "usage: ladomira-soak [--seed N] [--keys N] [--script FILE]\n";
            return 2;
        }
    }
    LogSoakActionsTo(log);
    const SoakResult result = RunSoak(seed, keys);
    if (log != nullptr) std::fclose(log);
    std::cout << "seed " << seed << ": " << result.actions << " keys and clicks, "
              << result.mainLoopRuns << " main-loop runs, " << result.filesWritten
              << " files written, slowest " << result.slowestSeconds << " s ("
              << result.slowestAction << ")\n";
    if (result.failure.empty()) {
        std::cout << "soak passed\n";
        return 0;
    }
    std::cout << "soak FAILED: " << result.failure << "\n";
    return 1;
}
