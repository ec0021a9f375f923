#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace Support {

// A plain connection to a server on loopback from an address of 127.0.0.0/8 of the caller's choosing, which sends
// what it is told when it is told: as slowly, as little or as many at once as no game would.
class LoopbackClient {
public:
    // `url` is the server's, as "http://127.0.0.1:PORT/". Throws when it cannot connect.
    LoopbackClient(const std::string& url, const std::string& from);
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;
    ~LoopbackClient();

    // False once the server has closed the connection.
    bool Send(std::string_view bytes);
    // Waits at most that long for the server to send something, and leaves it unread.
    bool SendsWithin(std::chrono::milliseconds wait) const;
    // Keeps what the server sends, for at most that long, and tells whether it has closed the connection.
    bool ClosesWithin(std::chrono::milliseconds wait);
    const std::string& Received() const { return received; }

private:
    int socket = -1;
    bool isClosed = false;
    std::string received;
};

// The server's whole reply to one request from that address, or what it sent before giving up on the connection.
std::string AskFrom(const std::string& url, const std::string& from, std::string_view request);

// Whether the reply says 200.
bool IsAnswered(const std::string& reply);

}  // namespace Support
