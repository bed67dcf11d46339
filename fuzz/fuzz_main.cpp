// The libFuzzer entry of one target; FUZZ_ENTRY names the entry point it calls.
#include "fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FUZZ_ENTRY(data, size);
}
