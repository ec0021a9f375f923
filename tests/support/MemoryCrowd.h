#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

namespace Support {

// The crowds that could once fill the community server's memory, each connection from the crowd's own addresses of
// 127.0.0.0/8 and each address within every limit of its own.
enum class MemoryCrowd {
    promisedBodies,  // 2 connections an address, which send only a head that declares 4 MiB, then a byte every 2 s.
    bigBodies,       // 32 connections an address, which send a body of 4 MiB all but its end, then a byte a second.
    startedForms,  // 32 connections an address, which start a form of 2,000 bytes in parts, then send a byte every 3 s.
    unreadAnswers,  // 32 connections an address, which download a level of 2 MiB and never read the answer.
    failingChecks,  // 32 connections an address, which upload levels of 2 MiB that fail at their end.
};

struct MemoryCrowdFigures {
    std::int64_t peakBytes = 0;  // Of the server, as the system counts what it holds in RAM.
    std::int64_t answers = 0;    // To the player on 127.0.0.1, each 200.
    std::int64_t failures = 0;   // Its requests that had no answer, or another one.
    double slowestListMilliseconds = 0;
    double slowestSignInMilliseconds = 0;
    std::int64_t crowdRequests = 0;             // Connections that the crowd opened.
    std::map<int, std::int64_t> crowdStatuses;  // Of those, the answered ones by their status.
    std::int64_t crowdUnanswered = 0;           // Closed without an answer, such as at the request deadline.
    std::int64_t crowdOpenAtEnd = 0;            // Still without an answer as the run ended.
    std::int64_t crowdChecked = 0;              // Uploads whose check refused them.
    std::int64_t crowdUnconnected = 0;          // Attempts to connect that failed.
};

// A tovara-server with its own defaults in `dataFolder`, against which the crowd from that many addresses keeps at it
// for `duration`, each connection opened again a moment after it has been closed. Meanwhile one player on 127.0.0.1
// lists and signs in again by turns, each time waiting for its answer. Throws when this process may not open files
// enough for the crowd's connections.
MemoryCrowdFigures RunMemoryCrowd(const std::string& dataFolder, MemoryCrowd crowd, int addresses,
                                  std::chrono::milliseconds duration);

}  // namespace Support
