#pragma once

#include <string>
#include <string_view>

namespace Corvane::Server {

// Whom the limits count a request against. `forwardedFor` is every X-Forwarded-For value, joined by commas. It is
// believed only when asked to and only from a proxy on this machine, and then only its last entry, the one that the
// proxy wrote itself: the entries before it are whatever the client sent. An IPv6 address counts by its /64 network,
// which one household or one rented machine has whole.
std::string ClientAddress(std::string_view connection, std::string_view forwardedFor, bool trustProxy);

bool IsLoopback(std::string_view address);

}  // namespace Corvane::Server
