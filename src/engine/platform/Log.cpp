/*
 * Sends log lines to one replaceable sink that the whole process shares, or to standard error
 * while that sink is empty.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <utility>

namespace Engine {
namespace {

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

}  // namespace

const char* Log::Label(LogLevel level) {
    switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
    }
}

void Log::Write(LogLevel level, std::string_view line) {
    if (CurrentSink()) return CurrentSink()(level, line);
    ToStandardError(level, line);
}

void Log::ToStandardError(LogLevel level, std::string_view line) {
    // A string_view need not end in a null, so its length is passed along.
    std::fprintf(stderr, "%s%.*s\n", Label(level), static_cast<int>(line.size()), line.data());
}

Log::Sink Log::SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

}  // namespace Engine
