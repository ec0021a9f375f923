#pragma once

#include "engine/platform/Log.h"

#include <filesystem>
#include <fstream>

namespace Engine {

// On a desktop the log is a file in the data folder, so that the terminal stays quiet in play and a player can still
// send what happened. The run before leaves its file beside it, once; warnings and errors reach standard error as well.
class LogFile {
public:
    explicit LogFile(const std::filesystem::path& path);
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

    // Where the previous run's log is kept.
    static std::filesystem::path PreviousOf(const std::filesystem::path& path);

private:
    void Write(LogLevel level, std::string_view line);

    std::ofstream file;
    Log::Sink replaced;
};

}  // namespace Engine
