#include "support/ServerProcess.h"

#include "engine/platform/System.h"

#include <csignal>
#include <fmt/core.h>
#include <fstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Support {

ServerProcess::ServerProcess(const std::string& dataFolder, const std::vector<std::string>& options) {
    const std::string program = Engine::System::ExecutableFolder() / "tovara-server";
    std::vector<const char*> arguments{program.c_str(), "--port", "0", "--data-dir", dataFolder.c_str()};
    for (const std::string& option : options) arguments.push_back(option.c_str());
    arguments.push_back(nullptr);
    int output[2];
    if (pipe(output) != 0 || (process = fork()) < 0) throw std::runtime_error("Cannot start a process");
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        execv(program.c_str(), const_cast<char* const*>(arguments.data()));
        _exit(1);
    }
    close(output[1]);
    std::string line;
    for (char letter = 0; read(output[0], &letter, 1) == 1 && letter != '\n';) line += letter;
    close(output[0]);
    if (!line.starts_with("Serving ")) throw std::runtime_error(program + " does not start");
    url = line.substr(line.find(' ') + 1);
}

std::int64_t ServerProcess::PeakBytes() const {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stoll(line.substr(line.find_first_of("0123456789"))) * 1024;
    return 0;
}

ServerProcess::~ServerProcess() {
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
}

}  // namespace Support
