// build/fuzz/bin/fuzz-level NEW_INPUTS tests/fuzz/corpus/level assets/Levels
// Keep what it finds in tests/fuzz/corpus/level, where the tests replay it.

#include "engine/platform/Log.h"
#include "support/fuzz/PlayLevelText.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never torn down: the statics that it uses are gone before it would be.
    static auto* const game = std::make_unique<Corvane::Play::PlaySession>().release();
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    Corvane::Testing::PlayLevelText(*game, {reinterpret_cast<const char*>(data), size});
    return 0;
}
