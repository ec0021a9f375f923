/*
 * Reduces a connection's address, or the one a local proxy reports, to the string under which a
 * client is counted. The text loses its port and brackets, is parsed into sixteen bytes and
 * printed again, so different spellings of one address end as the same string. Nothing is kept
 * between calls.
 */
#include "server/ClientAddress.h"

#include <arpa/inet.h>
#include <cstring>
#include <optional>

namespace Corvane::Server {
namespace {

constexpr std::size_t longestAddress = 64;

std::string_view Trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

bool IsPort(std::string_view text) {
    return !text.empty() && text.size() <= 5 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The address alone, without the port or the brackets that may come with it: "[2001:db8::1]:443", "192.0.2.1:80".
std::string_view WithoutPort(std::string_view text) {
    if (text.starts_with('[')) {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos) return text;
        const std::string_view after = text.substr(close + 1);
        return after.empty() || (after.starts_with(':') && IsPort(after.substr(1))) ? text.substr(1, close - 1) : text;
    }
    const std::size_t colon = text.find(':');
    if (colon != std::string_view::npos && text.find(':', colon + 1) == std::string_view::npos &&
        IsPort(text.substr(colon + 1)))
        return text.substr(0, colon);
    return text;
}

// The sixteen bytes of an address, with an IPv4 one mapped into IPv6 so that each address has one form; none for what
// is no address.
std::optional<in6_addr> Parse(std::string_view address) {
    const std::string text(WithoutPort(address.substr(0, longestAddress)));
    in6_addr bytes{};
    if (in_addr four{}; inet_pton(AF_INET, text.c_str(), &four) == 1) {
        bytes.s6_addr[10] = bytes.s6_addr[11] = 0xFF;
        std::memcpy(&bytes.s6_addr[12], &four, sizeof(four));
        return bytes;
    }
    if (inet_pton(AF_INET6, text.c_str(), &bytes) == 1) return bytes;
    return std::nullopt;
}

std::string Network(std::string_view address) {
    std::optional<in6_addr> bytes = Parse(address);
    // What does not parse still gets a key, its own text cut to 64 characters.
    if (!bytes) return std::string(address.substr(0, longestAddress));
    char network[INET6_ADDRSTRLEN] = {};
    // Has to come before the lower half is cleared, since an IPv4 address lies wholly in bytes 12
    // to 15.
    if (IN6_IS_ADDR_V4MAPPED(&*bytes)) return inet_ntop(AF_INET, &bytes->s6_addr[12], network, sizeof(network));
    // Clears the host half: "2001:db8:1:2:3:4:5:6" becomes "2001:db8:1:2::/64".
    std::memset(&bytes->s6_addr[8], 0, 8);
    inet_ntop(AF_INET6, &*bytes, network, sizeof(network));
    return std::string(network) + "/64";
}

bool IsLoopback(std::string_view address) {
    const std::optional<in6_addr> bytes = Parse(address);
    return bytes && (IN6_IS_ADDR_LOOPBACK(&*bytes) || (IN6_IS_ADDR_V4MAPPED(&*bytes) && bytes->s6_addr[12] == 127));
}

}  // namespace

bool IsTrustedProxy(std::string_view connection, bool trustProxy) {
    return trustProxy && IsLoopback(connection);
}

std::string ClientAddress(std::string_view connection, std::string_view forwardedFor, bool trustProxy) {
    if (IsTrustedProxy(connection, trustProxy)) {
        // Without a comma, rfind gives npos, and npos + 1 wraps to 0, so the whole value is taken.
        // An empty last entry falls back to the connection's own address.
        const std::string_view last = Trimmed(forwardedFor.substr(forwardedFor.rfind(',') + 1));
        if (!last.empty()) return Network(last);
    }
    return Network(connection);
}

}  // namespace Corvane::Server
