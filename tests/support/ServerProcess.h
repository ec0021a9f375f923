#pragma once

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

private:
    int process = 0;
    std::string url;
};

}  // namespace Support
