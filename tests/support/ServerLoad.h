#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace Support {

struct LoadFigures {
    std::int64_t requests = 0;  // Answered before the kill.
    double seconds = 0;
    double requestsPerSecond = 0;
    double p99Milliseconds = 0;
    std::int64_t uploads = 0;          // Answered 200.
    std::vector<std::string> refused;  // What was answered with anything but 200 before the kill.
    std::vector<std::string> lost;     // Uploads answered 200 that were not found again.
};

// That many players at once list, download, vote and upload on a tovara-server in `dataFolder`, with its limits raised,
// until it is killed with SIGKILL while they are still asking: once `duration` has passed and at least `leastRequests`
// have been answered. It is started again, and every upload that was answered
// 200 is looked for: downloaded, its picture fetched, and its player's newest one found in its list.
LoadFigures RunLoad(const std::string& dataFolder, int players, std::chrono::milliseconds duration,
                    std::int64_t leastRequests = 0);

}  // namespace Support
