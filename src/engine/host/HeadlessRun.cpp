/*
 * Steps an application through frames on the headless host, lending it a throwaway data folder
 * when the options name none.
 */
#include "engine/host/HeadlessRun.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace Engine {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "tovara-XXXXXX") {
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make the temporary folder " + path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

HeadlessRun::HeadlessRun(RunOptions options) : application(host, WithDataFolder(std::move(options))) {}

// Runs while `application` is being constructed. `temporary` is declared before it, so it is ready
// by then and outlives the application.
RunOptions HeadlessRun::WithDataFolder(RunOptions options) {
    if (options.dataFolder.empty()) options.dataFolder = temporary.emplace().Path();
    return options;
}

void HeadlessRun::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) application.RunFrame();
}

void HeadlessRun::Wait(double seconds) {
    // At 1/60 a frame, 0.5 seconds make 30 frames.
    Frames(RoundToInt(seconds / host.frameTime));
}

}  // namespace Engine
