// ladomira-soak: the soak as a program of its own, for long runs with any seed.
//   ladomira-soak [--seed N] [--keys N]
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "soak_run.h"

int main(int argc, char** argv) {
    uint64_t seed = 1, keys = 100000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seed") == 0) seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (std::strcmp(argv[i], "--keys") == 0) keys = std::strtoull(argv[i + 1], nullptr, 10);
        else {
            std::cerr << "usage: ladomira-soak [--seed N] [--keys N]\n";
            return 2;
        }
    }
    const SoakResult result = RunSoak(seed, keys);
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
