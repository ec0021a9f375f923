#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Support {

// A real tovara-server on a free port of loopback. It is killed at the end, without a chance to tidy up.
class ServerProcess {
public:
    // `options` go to the server as they stand.
    explicit ServerProcess(const std::string& dataFolder, const std::vector<std::string>& options = {});
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    const std::string& Url() const { return url; }
    // The most memory that it has held at once so far, as the system counts what it has in RAM.
    std::int64_t PeakBytes() const;

private:
    int process = 0;
    std::string url;
};

}  // namespace Support
