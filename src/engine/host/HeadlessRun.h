#pragma once

#include "engine/host/HeadlessHost.h"
#include "engine/platform/Application.h"

#include <optional>

namespace Engine {

// A folder under the system's temporary one, removed with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path; }

private:
    std::string path;
};

// An application on the headless host, for tests and tools. Without a data folder it gets a temporary one.
class HeadlessRun {
    std::optional<TemporaryFolder> temporary;

public:
    explicit HeadlessRun(RunOptions options = {});

    void Frames(int count = 1);
    void Wait(double seconds);

    HeadlessHost host;
    Application application;

private:
    RunOptions WithDataFolder(RunOptions options);
};

}  // namespace Engine
