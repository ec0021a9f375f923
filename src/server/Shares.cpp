#include "server/Shares.h"

#include <utility>

namespace Corvane::Server {

Shares::Hold::Hold(Hold&& other) noexcept
    : shares(std::exchange(other.shares, nullptr)), key(std::move(other.key)), held(std::exchange(other.held, 0)) {}

Shares::Hold& Shares::Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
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

bool Shares::Hold::Resize(std::size_t wanted) {
    if (!shares || wanted == held) return true;
    if (!shares->Change(key, held, wanted)) return false;
    held = wanted;
    return true;
}

bool Shares::Fits(const std::string& address, std::size_t more) const {
    const auto found = heldBy.find(address);
    const std::size_t ofAddress = found == heldBy.end() ? 0 : found->second;
    return more <= most - held && more <= share - ofAddress;
}

bool Shares::Change(const std::string& address, std::size_t from, std::size_t to) {
    // Giving back always succeeds; taking more must fit both.
    if (to > from && !Fits(address, to - from)) return false;
    std::size_t& ofAddress = heldBy[address];
    held = held - from + to;
    ofAddress = ofAddress - from + to;
    if (ofAddress == 0) heldBy.erase(address);
    return true;
}

}  // namespace Corvane::Server
