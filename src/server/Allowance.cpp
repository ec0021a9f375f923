/*
 * Keeps the times of past events for each key; Allows only asks and Take records without checking,
 * so callers pair them.
 */
#include "server/Allowance.h"

namespace Corvane::Server {

bool Allowance::Allows(const std::string& key, std::int64_t now) {
    const auto found = taken.find(key);
    if (found == taken.end()) return most > 0;
    Expire(found->second, now);
    return std::int64_t(found->second.size()) < most;
}

void Allowance::Take(const std::string& key, std::int64_t now) {
    std::deque<std::int64_t>& times = taken[key];
    Expire(times, now);
    times.push_back(now);
}

void Allowance::Forget(std::int64_t now) {
    for (auto entry = taken.begin(); entry != taken.end();) {
        Expire(entry->second, now);
        entry = entry->second.empty() ? taken.erase(entry) : std::next(entry);
    }
}

// The front is the oldest as long as the clock never steps back. With a window of 3600, a time of
// 100 drops out at 3700.
void Allowance::Expire(std::deque<std::int64_t>& times, std::int64_t now) const {
    while (!times.empty() && times.front() <= now - window) times.pop_front();
}

}  // namespace Corvane::Server
