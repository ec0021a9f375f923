#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace Corvane::Server {

// How often something may happen for one key, such as an address, within a window that slides with the clock. It
// remembers only what has happened within the window. For one thread at a time.
class Allowance {
public:
    Allowance(std::int64_t count, std::int64_t seconds) : most(count), window(seconds) {}

    bool Allows(const std::string& key, std::int64_t now);
    void Take(const std::string& key, std::int64_t now);
    // Lets go of the keys whose window has passed.
    void Forget(std::int64_t now);

private:
    void Expire(std::deque<std::int64_t>& times, std::int64_t now) const;

    std::int64_t most;
    std::int64_t window;
    std::map<std::string, std::deque<std::int64_t>, std::less<>> taken;
};

}  // namespace Corvane::Server
