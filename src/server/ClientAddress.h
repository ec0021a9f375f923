#pragma once

#include <string>
#include <string_view>

namespace Corvane::Server {

// Whom the limits count a request against. `forwardedFor` is the last X-Forwarded-For value. It is believed only when
// asked to and only from a proxy on this machine, and then only its last entry, the one that the proxy wrote itself:
// the entries before it are whatever the client sent. An address counts as itself with a port or without, and an IPv4
// one also when written as IPv6 (`::ffff:192.0.2.1`). An IPv6 address counts by its /64 network, which one household
// or one rented machine has whole.
std::string ClientAddress(std::string_view connection, std::string_view forwardedFor, bool trustProxy);

// Whether the connection comes from the proxy whose X-Forwarded-For is believed.
bool IsTrustedProxy(std::string_view connection, bool trustProxy);

}  // namespace Corvane::Server
