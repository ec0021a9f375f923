#pragma once

#include <functional>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// The platform's log. Lines go to standard error unless somebody has put another sink in place.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view line);
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }

    // Returns the sink it replaces, so that the caller can put it back. An empty sink means standard error.
    static Sink SetSink(Sink sink);

    // What an empty sink does: one line on standard error, with its label.
    static void ToStandardError(LogLevel level, std::string_view line);
    // "warning: ", "error: ", or nothing for a plain line.
    static const char* Label(LogLevel level);
};

}  // namespace Engine
