#pragma once

#include <chrono>
#include <cstddef>

namespace Corvane::Server {

// How long, on how many connections and with how much memory the server waits for a client, so that clients that
// send slowly, not at all or in a crowd cannot keep the others waiting.
struct Patience {
    std::chrono::seconds requestDeadline{20};  // From a connection's opening until its request has arrived whole.
    std::chrono::seconds idleClose{5};         // A connection on which nothing moves for so long is closed.
    int connectionsPerAddress = 32;            // Counted as the limits count; more are closed at once.
    // What the connections make the server hold, of all of them together and of one address: the library's room for
    // each connection, requests as they arrive, the work on them, and answers until they are taken. The total holds
    // the room of every connection that a stock machine lets the server open, 156 MiB, with 100 MiB beside it.
    std::size_t heldBytes = std::size_t{256} << 20;
    std::size_t heldBytesPerAddress = std::size_t{8} << 20;
    int checksPerAddress = 2;  // Uploads of one address that are arriving, waiting for their check or being checked.

    // Of the memory, the part that only small requests and answers may take, so that large ones can never keep the
    // game's own requests out.
    std::size_t KeptForSmall() const { return heldBytes / 8; }
};

}  // namespace Corvane::Server
