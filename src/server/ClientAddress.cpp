#include "server/ClientAddress.h"

#include <arpa/inet.h>
#include <cstring>

namespace Corvane::Server {
namespace {

constexpr std::size_t longestAddress = 64;

std::string_view Trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

std::string Network(std::string_view address) {
    const std::string text(address.substr(0, longestAddress));
    in6_addr bytes{};
    if (inet_pton(AF_INET6, text.c_str(), &bytes) != 1 || IN6_IS_ADDR_V4MAPPED(&bytes)) return text;
    std::memset(&bytes.s6_addr[8], 0, 8);
    char network[INET6_ADDRSTRLEN] = {};
    inet_ntop(AF_INET6, &bytes, network, sizeof(network));
    return std::string(network) + "/64";
}

bool IsLoopback(std::string_view address) {
    const std::string text(address.substr(0, longestAddress));
    in_addr four{};
    if (inet_pton(AF_INET, text.c_str(), &four) == 1) return ntohl(four.s_addr) >> 24 == 127;
    in6_addr six{};
    if (inet_pton(AF_INET6, text.c_str(), &six) != 1) return false;
    return IN6_IS_ADDR_LOOPBACK(&six) || (IN6_IS_ADDR_V4MAPPED(&six) && six.s6_addr[12] == 127);
}

}  // namespace

std::string ClientAddress(std::string_view connection, std::string_view forwardedFor, bool trustProxy) {
    if (trustProxy && IsLoopback(connection)) {
        const std::string_view last = Trimmed(forwardedFor.substr(forwardedFor.rfind(',') + 1));
        if (!last.empty()) return Network(last);
    }
    return Network(connection);
}

bool IsTrustedProxy(std::string_view connection, bool trustProxy) {
    return trustProxy && IsLoopback(connection);
}

}  // namespace Corvane::Server
