// What a fuzz entry does when a promise is broken.
#include <cstdio>
#include <cstdlib>

#include "fuzz_entries.h"

void FuzzFailure(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}
