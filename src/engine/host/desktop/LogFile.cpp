#include "engine/host/desktop/LogFile.h"

namespace Engine {

LogFile::LogFile(const std::filesystem::path& path) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    if (std::filesystem::exists(path, error)) std::filesystem::rename(path, PreviousOf(path), error);
    file.open(path, std::ios::trunc);
    replaced = Log::SetSink([this](LogLevel level, std::string_view line) { Write(level, line); });
    if (!file) Log::Warning("Cannot write the log to " + path.string() + ", so it goes to the terminal");
}

LogFile::~LogFile() {
    Log::SetSink(std::move(replaced));
}

std::filesystem::path LogFile::PreviousOf(const std::filesystem::path& path) {
    std::filesystem::path previous = path;
    return previous.replace_filename(path.stem().string() + "-previous" + path.extension().string());
}

void LogFile::Write(LogLevel level, std::string_view line) {
    // Without a file nothing may be lost, not even what is only of interest to a developer.
    if (level != LogLevel::Info || !file) Log::ToStandardError(level, line);
    if (!file) return;
    // Flushed at once, so that the lines before a crash are there to read.
    file << Log::Label(level) << line << std::endl;
}

}  // namespace Engine
