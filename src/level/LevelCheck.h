#pragma once

#include "messages/Forward.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Corvane::Data {

// Why a text is no playable level. `what()` says it exactly, in English, for logs and for the server's replies.
class LevelRefused : public std::runtime_error {
public:
    // Each value is the id of the text that tells the player.
    enum class Reason {
        TooLarge = 4902,
        Unreadable,
        BadBoard,
        TooCrowded,
        BadRecord,
        BadPlace,
        BadLinks,
        BadNumber,
        BadTemplate,
    };

    LevelRefused(Reason kind, const std::string& details) : std::runtime_error(details), reason(kind) {}

    // Logs the reason, and shows it to the player in an alert.
    void Report() const;

    Reason reason;
};

// The one door through which a text becomes a level. Texts come from strangers; whatever passes here can be loaded and
// played safely. It needs no running game, so the server uses it too.
struct LevelCheck {
    static constexpr std::size_t maxBytes = std::size_t{2} << 20;
    static constexpr int maxCellsPerSide = 64;
    static constexpr std::size_t maxEntities = 512;
    static constexpr std::size_t maxEvents = 256;

    // A template's name tells its kind, so that a level cannot put a tornado in place of its scenery.
    static constexpr std::string_view environmentPrefix = "environment_";
    static constexpr std::string_view tutorialPrefix = "Tutorial";

    // Never gives none: it raises LevelRefused.
    static std::shared_ptr<Level> Read(std::string_view text);
};

}  // namespace Corvane::Data
