#pragma once

#include "messages/Forward.h"

#include <memory>
#include <string>
#include <string_view>

namespace Corvane {

// The one level that the player is working on, kept as its text in the stored settings.
struct Draft {
    static constexpr std::string_view settingsKey = "LevelDraft";

    // Empty when there is no draft.
    static std::string Text();
    // The draft, or else an empty board. Raises LevelRefused for a text that is no level.
    static std::shared_ptr<Level> Read();

    // These reach the disk at once.
    static void Store(const Level& level);
    static void Clear();
    // Keeps the text under a key of its own, where the next Store does not replace it.
    static void SetAside();
};

}  // namespace Corvane
