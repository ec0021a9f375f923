// build/fuzz/bin/fuzz-link NEW_INPUTS tests/fuzz/corpus/link
// Keep what it finds in tests/fuzz/corpus/link, where the tests replay it.

#include "support/fuzz/StrangeBytes.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Corvane::Testing::TakeAsLink({reinterpret_cast<const char*>(data), size});
    return 0;
}
