// build/fuzz/bin/fuzz-level NEW_INPUTS tests/fuzz/corpus/level assets/Levels
// Keep what it finds in tests/fuzz/corpus/level, where the tests replay it.

#include "engine/platform/Log.h"
#include "support/fuzz/PlayLevelText.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Unlike a static, this ends before the statics that the game uses.
    thread_local Corvane::Play::PlaySession game;
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    Corvane::Testing::PlayLevelText(game, {reinterpret_cast<const char*>(data), size});
    return 0;
}
