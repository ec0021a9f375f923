#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace Corvane::Server {

// Something that the server has only so much of, such as memory or workers, counted against a total and a share for
// each address, so that no crowd can take more of it than the total and no address more than its share.
class Shares {
public:
    // What one request holds, given back as it ends. It belongs to the thread that holds the shares.
    class Hold {
    public:
        Hold() = default;
        Hold(Hold&& other) noexcept;
        Hold& operator=(Hold&& other) noexcept;
        ~Hold();

        // False, holding as much as before, when that much would pass the total or the address's share.
        bool Resize(std::size_t wanted);
        std::size_t Held() const { return held; }

    private:
        friend class Shares;
        Hold(Shares& counted, std::string address) : shares(&counted), key(std::move(address)) {}

        Shares* shares = nullptr;
        std::string key;
        std::size_t held = 0;
    };

    Shares(std::size_t total, std::size_t perAddress) : most(total), share(perAddress) {}
    Shares(const Shares&) = delete;
    Shares& operator=(const Shares&) = delete;

    // Holds nothing yet.
    Hold Open(std::string address) { return {*this, std::move(address)}; }
    // Whether the address could take that much more now.
    bool Fits(const std::string& address, std::size_t more) const;

    std::size_t Total() const { return most; }
    std::size_t PerAddress() const { return share; }

private:
    bool Change(const std::string& address, std::size_t from, std::size_t to);

    std::size_t most, share;
    std::size_t held = 0;
    std::map<std::string, std::size_t, std::less<>> heldBy;
};

}  // namespace Corvane::Server
