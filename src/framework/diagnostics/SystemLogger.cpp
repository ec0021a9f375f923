/*
 * Logs timestamped memory figures as semicolon-separated rows. OnStart begins the file with a
 * heading and a first sample and sets the clock that OnUpdate then measures against.
 */
#include "framework/diagnostics/SystemLogger.h"

#include "engine/platform/Files.h"
#include "engine/platform/System.h"
#include "engine/platform/Time.h"

#include <fmt/chrono.h>

namespace PlexaGames {

using namespace Engine;

namespace {

constexpr float sampleInterval = 60;

std::string Sample() {
    const System::MemoryUse memory = System::CurrentMemoryUse();
    const std::tm now = fmt::localtime(std::time_t(Time::CalendarTime()));
    return fmt::format("{:%Y-%m-%d %H:%M:%S};{};{}\n", now, memory.totalBytes, memory.allocatedBytes);
}

}  // namespace

void SystemLogger::OnStart() {
    file = Files::DataFolder() / "syslog.csv";
    Files::Write(file, "Time;Mem total;Mem allocated\n" + Sample());
    lastTime = Time::Now();
}

void SystemLogger::OnUpdate() {
    if (Time::Now() - lastTime <= sampleInterval) return;
    Files::Append(file, Sample());
    // Counts from now, not from when the row was due, so one long frame adds a single row instead
    // of several to catch up.
    lastTime = Time::Now();
}

}  // namespace PlexaGames
