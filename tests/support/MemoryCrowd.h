#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace Support {

// The crowds that could once fill the community server's memory, each from its own addresses of 127.0.0.0/8.
enum class MemoryCrowd {
    bigBodies,  // 16 addresses with 32 connections each, which send nearly 4 MiB of a body and then a byte a second.
    unreadAnswers,  // 7 addresses with 32 connections each, which download a level of 2 MiB and never read the answer.
    failingChecks,  // 10 addresses with 32 connections each, which upload levels of 2 MiB that fail at their end.
};

struct MemoryCrowdFigures {
    std::int64_t peakBytes = 0;  // Of the server, as the system counts what it holds in RAM.
    std::int64_t answers = 0;    // To the player on 127.0.0.1, each 200.
    std::int64_t failures = 0;   // Its requests that had no answer, or another one.
    double slowestListMilliseconds = 0;
    double slowestSignInMilliseconds = 0;
    std::int64_t crowdRequests = 0;  // Sent whole, or begun and refused.
    std::int64_t crowdBusy = 0;      // Of those, answered 503.
    std::int64_t crowdChecked = 0;   // Uploads whose check refused them.
};

// A tovara-server with its own defaults in `dataFolder`, against which the crowd keeps at it for `duration`, each
// connection opened again a moment after the server has closed it. Meanwhile one player on 127.0.0.1 lists and signs
// in again by turns, each time waiting for its answer.
MemoryCrowdFigures RunMemoryCrowd(const std::string& dataFolder, MemoryCrowd crowd, std::chrono::milliseconds duration);

}  // namespace Support
