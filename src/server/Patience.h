#pragma once

#include <chrono>

namespace Corvane::Server {

// How long, and on how many connections at once, the server waits for a client, so that clients that send slowly or
// not at all cannot keep the others waiting.
struct Patience {
    std::chrono::seconds requestDeadline{20};  // From a connection's opening until its request has arrived whole.
    std::chrono::seconds idleClose{5};         // A connection on which nothing moves for so long is closed.
    int connectionsPerAddress = 32;            // Counted as the limits count; more are closed at once.
};

}  // namespace Corvane::Server
