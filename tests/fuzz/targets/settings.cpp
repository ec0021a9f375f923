// build/fuzz/bin/fuzz-settings NEW_INPUTS tests/fuzz/corpus/settings
// Keep what it finds in tests/fuzz/corpus/settings, where the tests replay it.

#include "support/fuzz/StrangeBytes.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Corvane::Testing::TakeAsSettings({reinterpret_cast<const char*>(data), size});
    return 0;
}
