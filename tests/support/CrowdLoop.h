#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Support {

// What one connection of a crowd does from its opening, and again each time that it opens.
struct Errand {
    std::string from;                            // Its own address of 127.0.0.0/8.
    std::shared_ptr<const std::string> request;  // Sent as fast as the server takes it; shared, as it may be large.
    std::chrono::milliseconds trickle{0};        // Then one byte more so often until the connection closes; 0 for none.
    // Otherwise the crowd only peeks at the start of the answer, leaves all of it unread, and does not watch for the
    // server's close either: a client that never reads cannot tell.
    bool readsAnswer = true;
    std::chrono::milliseconds givingUp = std::chrono::hours(1);  // After this long the crowd closes it itself.
    std::chrono::milliseconds pause{100};                        // From its close until it opens again.
};

// What became of the crowd's requests, of all its connections together.
struct CrowdTally {
    std::int64_t requests = 0;             // Connections that were opened, up to their close or the end of the run.
    std::map<int, std::int64_t> statuses;  // Of those, the answered ones by their status.
    std::int64_t unanswered = 0;           // Closed, by the server or by giving up, without an answer.
    std::int64_t openAtEnd = 0;            // Still waiting for an answer as the run ended.
    std::int64_t checked = 0;              // Answers that refused an uploaded level which cannot be played.
    std::int64_t unconnected = 0;          // Attempts that found no connection at all, tried again after the pause.
};

// Drives all connections of a crowd from a few threads, each of them polling its share of non-blocking sockets, so
// that tens of thousands of connections need no thread each. Each connection opens again `pause` after it has closed,
// until `end`.
class CrowdLoop {
public:
    CrowdLoop(const std::string& url, std::vector<Errand> errands, std::chrono::steady_clock::time_point end);
    CrowdLoop(const CrowdLoop&) = delete;
    CrowdLoop& operator=(const CrowdLoop&) = delete;
    ~CrowdLoop();

    // Waits for the end of the run.
    CrowdTally Finish();

private:
    class Poller;

    std::vector<Errand> errands;
    std::vector<std::unique_ptr<Poller>> pollers;
    std::vector<std::jthread> threads;
};

}  // namespace Support
