#pragma once

#include "engine/scene/Component.h"

#include <filesystem>

namespace PlexaGames {

// Writes the process's memory use, in bytes, to "syslog.csv" in the data folder once a minute, paused or not.
class SystemLogger : public Engine::Component {
private:
    void OnStart() override;
    void OnUpdate() override;

    std::filesystem::path file;
    float lastTime = 0;
};

}  // namespace PlexaGames
