#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace Support {

struct SlowCrowdFigures {
    std::int64_t answers = 0;   // To the player on 127.0.0.1, each 200.
    std::int64_t failures = 0;  // Its requests that had no answer, or another one.
    double maxMilliseconds = 0;
    double p99Milliseconds = 0;
    std::int64_t idleClosed = 0;  // Connections of the crowd that the server closed, each opened again at once.
    std::int64_t tricklesCutOff = 0;
};

// A tovara-server with its own defaults in `dataFolder`, against which `idle` connections that send nothing and
// `trickling` ones that send a byte a second, half of them in their headers and half in their bodies, are held for
// `duration`: each from its own address of 127.0.0.0/8, and opened again within a tenth of a second whenever the
// server closes it. Meanwhile one player on 127.0.0.1 lists and downloads, each time waiting for its answer.
SlowCrowdFigures RunSlowCrowd(const std::string& dataFolder, int idle, int trickling,
                              std::chrono::milliseconds duration);

}  // namespace Support
