#pragma once

#include "engine/platform/Log.h"

#include <string>

namespace Support {

// Takes over the log for as long as it exists.
class LogCapture {
public:
    LogCapture()
        : replaced(Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view line) {
              text.append(line).push_back('\n');
              if (level != Engine::LogLevel::Info) problems.append(line).push_back('\n');
              if (level == Engine::LogLevel::Error) errors.append(line).push_back('\n');
          })) {}
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { Engine::Log::SetSink(std::move(replaced)); }

    std::string text;      // Every line.
    std::string problems;  // The warnings and errors.
    std::string errors;

private:
    Engine::Log::Sink replaced;
};

}  // namespace Support
