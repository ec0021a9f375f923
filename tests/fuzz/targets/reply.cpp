// build/fuzz/bin/fuzz-reply NEW_INPUTS tests/fuzz/corpus/reply
// Keep what it finds in tests/fuzz/corpus/reply, where the tests replay it.

#include "support/fuzz/StrangeBytes.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Corvane::Testing::TakeAsReply({reinterpret_cast<const char*>(data), size});
    return 0;
}
