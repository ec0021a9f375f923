#pragma once

#include <string>
#include <string_view>

namespace Corvane::Helpers {

// Splits the name of a built-in level, such as "01_07_utfall", into its world, its number and its short name. A name
// that is too short to have the part asked for stands for that part itself.
struct LevelHelper {
    static std::string GetName(std::string_view name);
    static std::string GetWorldString(std::string_view name);
    static std::string GetNumberString(std::string_view name);

    // -1 when the part is no number.
    static int GetWorld(std::string_view name);
    static int GetNumber(std::string_view name);

    // The play services' id for the key of a leaderboard or an achievement; empty when it has none.
    static std::string ServiceId(std::string_view key);
    // The same, logged. A whole file name is tried once more by its short name, unless `subst` says this is that try.
    static std::string GetGooglePlayName(std::string_view level, bool subst);
};

}  // namespace Corvane::Helpers
