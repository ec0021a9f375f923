#pragma once

#include "engine/platform/Host.h"

#include <cstdint>
#include <string>

namespace Engine {

struct RunOptions {
    std::string dataFolder;
    std::string deviceModel = "Desktop";
    std::uint64_t seed = 1;
};

// One run of the game on a host: the frame loop, and the run's beginning and end. There is one at a time; when it is
// destroyed, every scene and all static state go with it.
class Application {
public:
    Application(Host& host, RunOptions options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    // Throws when there is none.
    static Application& Get();
    static bool Exists();

    void RunFrame();
    // Ends the frame loop after this frame.
    void Quit() { quitting = true; }
    bool IsQuitting() const { return quitting; }

    void SetFocused(bool hasFocus);
    void SetSuspended(bool isSuspended);

    // Anything but an http or https address is refused.
    bool OpenUrl(const std::string& url);

    Host& GetHost() const { return host; }
    const RunOptions& Options() const { return options; }

private:
    Host& host;
    RunOptions options;
    float fixedTimeOwed = 0;
    bool focused = true;
    bool suspended = false;
    bool quitting = false;
};

}  // namespace Engine
