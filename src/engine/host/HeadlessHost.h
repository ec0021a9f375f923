#pragma once

#include "engine/platform/Host.h"

#include <vector>

namespace Engine {

// A host without window or sound. Its clock is virtual: each frame takes exactly `frameTime`, however fast it runs.
// Touches and keys are injected through InputQueue.
class HeadlessHost : public Host {
public:
    glm::ivec2 screenSize{1280, 720};
    double frameTime = 1.0 / 60;
    std::string locale = "en";

    // What the game has handed to the system.
    std::string clipboard;
    std::vector<std::string> openedUrls;

    void BeginFrame() override;
    void Present() override {}
    double RealTime() const override { return now; }
    double CalendarTime() const override;
    glm::ivec2 ScreenSize() const override { return screenSize; }
    std::string Locale() const override { return locale; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

private:
    double now = 0;
};

}  // namespace Engine
