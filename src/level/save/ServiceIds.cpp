/*
 * Maps keys to ids numbered by their place in a table. GetGooglePlayName asks ServiceId for the
 * name as given and, when that fails, calls itself once more with the prefix cut off.
 */
#include "engine/platform/Log.h"
#include "level/save/LevelHelper.h"

#include <algorithm>
#include <fmt/core.h>

namespace Corvane::Helpers {
namespace {

// An id follows from its key's place, and players' results are kept under it: add new keys at the end only.
// clang-format off
constexpr std::string_view keys[] = {
    "g1", "g2", "g3", "g4", "g5", "g6", "g7", "g8", "completed", "three_stars",
    "grunnleggende", "tovara", "tutorial", "lines", "overlast", "supply", "utfall", "overlast2", "overlast3", "dobbel",
    "overlast4", "puzzle", "narrow", "consumption", "puzzle2", "triple", "sunpanels", "weather", "weather2", "puzzle3",
    "puzzle4", "weather3", "puzzle5", "11_tornado", "transformertutorial01", "transformer01", "transformer02",
    "transformer03", "newstorm01", "transformer04",
    "newstorm02", "transformer05", "puzzle7", "puzzle8", "puzzle6", "transformer06", "newstorm03", "transformer09",
    "lastLevel01", "puzzle9",
};
// clang-format on

constexpr std::size_t shortNameStart = 6;

}  // namespace

std::string LevelHelper::ServiceId(std::string_view key) {
    // "superstorm" is an alias that shares the entry, and so the id, of "11_tornado". Numbers
    // start at 1 and are padded to five digits: "g1" gets 00001 and "utfall" 00017.
    const auto* found = std::ranges::find(keys, key == "superstorm" ? "11_tornado" : key);
    return found == std::end(keys) ? "" : fmt::format("tovara-local-{:05}", found - keys + 1);
}

std::string LevelHelper::GetGooglePlayName(std::string_view level, bool subst) {
    Engine::Log::Info(fmt::format("Trying to get for: {}", level));
    const std::string id = ServiceId(level);
    // "01_07_utfall" is not in the table, so the second try looks up "utfall". Passing true for
    // subst ends the recursion there.
    const bool triesAgain = id.empty() && !subst && level.size() >= shortNameStart;
    return triesAgain ? GetGooglePlayName(level.substr(shortNameStart), true) : id;
}

}  // namespace Corvane::Helpers
