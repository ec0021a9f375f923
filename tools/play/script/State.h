#pragma once

#include "play/script/PlaySession.h"

#include <optional>

namespace Corvane::Play {

// The game as a script sees it, in one line of JSON.
std::string StateText(const PlaySession& session);

// A comparison such as `stars >= 2`. A dot in the key goes one level down, as in `stock.WORKER`.
struct Expectation {
    std::string key;
    std::string op;
    std::string value;
};

// These say what is amiss, or nothing when the expectation holds. A cell without an entity has the type 0.
std::optional<std::string> CheckState(const PlaySession& session, const Expectation& expected);
std::optional<std::string> CheckEntity(const PlaySession& session, Point cell, const Expectation& expected);

}  // namespace Corvane::Play
