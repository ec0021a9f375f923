#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Corvane::Server {

// Something that the server has only so much of, such as memory or workers, counted against a total and a share for
// each address, so that no crowd can take more of it than the total and no address more than its share. A part of the
// total may be kept for small takes, so that large ones never fill it all. Any thread may take and give back.
class Shares {
public:
    // What one request or connection holds, given back as it ends. One thread at a time uses it.
    class Hold {
    public:
        Hold() = default;
        Hold(Hold&& other) noexcept;
        Hold& operator=(Hold&& other) noexcept;
        ~Hold();

        // False, holding as much as before, when that much would pass the total or the address's share; a take that
        // is not small must also leave the part that is kept for small ones.
        bool Resize(std::size_t wanted, bool isSmall = false);
        std::size_t Held() const { return held; }

    private:
        friend class Shares;
        Hold(Shares& counted, std::optional<std::string> address) : shares(&counted), key(std::move(address)) {}

        Shares* shares = nullptr;
        std::optional<std::string> key;  // None when it counts against the total only.
        std::size_t held = 0;
    };

    Shares(std::size_t total, std::size_t perAddress, std::size_t keptForSmall = 0)
        : most(total), share(perAddress), kept(std::min(keptForSmall, total)) {}
    Shares(const Shares&) = delete;
    Shares& operator=(const Shares&) = delete;

    // Holds nothing yet.
    Hold Open(std::string address) { return {*this, std::move(address)}; }
    // Counted against the total only, for what is bounded per address otherwise.
    Hold OpenShared() { return {*this, std::nullopt}; }
    // Whether the address, or none, could take that much more now.
    bool Fits(const std::optional<std::string>& address, std::size_t more, bool isSmall = false) const;

    std::size_t Total() const { return most; }
    std::size_t PerAddress() const { return share; }
    // The most that takes which are not small may hold together.
    std::size_t MostForLarge() const { return most - kept; }
    std::size_t Held() const;

private:
    bool Change(const std::optional<std::string>& address, std::size_t from, std::size_t to, bool isSmall);
    bool FitsLocked(const std::optional<std::string>& address, std::size_t more, bool isSmall) const;

    std::size_t most, share, kept;
    mutable std::mutex mutex;  // Over what is held.
    std::size_t held = 0;
    std::map<std::string, std::size_t, std::less<>> heldBy;
};

}  // namespace Corvane::Server
