/*
 * Keeps one total and one count per address, both under the same mutex. A hold's Resize hands its
 * old and new amounts to Change, which checks and books them in one locked step, so two threads
 * cannot both take the last room. Fits books nothing, so a later take may still fail.
 */
#include "server/Shares.h"

#include <utility>

namespace Corvane::Server {

Shares::Hold::Hold(Hold&& other) noexcept
    : shares(std::exchange(other.shares, nullptr)), key(std::move(other.key)), held(std::exchange(other.held, 0)) {}

Shares::Hold& Shares::Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        // Gives back what this hold had before its key and count are overwritten; otherwise that
        // amount would stay counted.
        Resize(0);
        shares = std::exchange(other.shares, nullptr);
        key = std::move(other.key);
        held = std::exchange(other.held, 0);
    }
    return *this;
}

Shares::Hold::~Hold() {
    Resize(0);
}

bool Shares::Hold::Resize(std::size_t wanted, bool isSmall) {
    if (!shares || wanted == held) return true;
    if (!shares->Change(key, held, wanted, isSmall)) return false;
    held = wanted;
    return true;
}

bool Shares::Fits(const std::optional<std::string>& address, std::size_t more, bool isSmall) const {
    const std::scoped_lock lock(mutex);
    return FitsLocked(address, more, isSmall);
}

std::size_t Shares::Held() const {
    const std::scoped_lock lock(mutex);
    return held;
}

bool Shares::FitsLocked(const std::optional<std::string>& address, std::size_t more, bool isSmall) const {
    const std::size_t room = isSmall ? most : most - kept;
    // With most 100, kept 20 and 90 held, a large take has room 80; testing held first keeps 80 -
    // 90 from wrapping.
    if (held > room || more > room - held) return false;
    if (!address) return true;
    const auto found = heldBy.find(*address);
    return more <= share - (found == heldBy.end() ? 0 : found->second);
}

bool Shares::Change(const std::optional<std::string>& address, std::size_t from, std::size_t to, bool isSmall) {
    const std::scoped_lock lock(mutex);
    // Giving back always succeeds; taking more must fit both.
    if (to > from && !FitsLocked(address, to - from, isSmall)) return false;
    held = held - from + to;
    if (!address) return true;
    std::size_t& ofAddress = heldBy[*address];
    ofAddress = ofAddress - from + to;
    // Only addresses that hold something stay in the map, so it does not grow with each one seen.
    if (ofAddress == 0) heldBy.erase(*address);
    return true;
}

}  // namespace Corvane::Server
