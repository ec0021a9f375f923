#pragma once

#include "engine/host/OpenAlDevice.h"
#include "engine/host/desktop/DesktopInput.h"
#include "engine/host/gl/GlWindow.h"
#include "engine/platform/Host.h"
#include "engine/render/Frame.h"

#include <chrono>

namespace Engine {

// The game on the full screen or in a window of its own, at 30 frames a second at most.
class DesktopHost : public Host {
public:
    // Throws, with a line for the player, when the window cannot be opened.
    DesktopHost(const std::string& title, glm::ivec2 windowSize, bool fullscreen);

    // Where this system keeps a program's data for its user. The folder is made if need be.
    static std::string UserDataFolder(const std::string& program);

    // Gives the window that drawing from the assets as its icon.
    void SetIcon(std::string_view svgResource);

    void BeginFrame() override;
    void Present() override;
    GraphicsDevice* Device() override;
    AudioDevice* Audio() override;

    double RealTime() const override;
    double CalendarTime() const override;
    glm::ivec2 ScreenSize() const override { return pixelSize; }
    float Dpi() const override;
    void KeepAwake() override;
    // The system cannot tell whether a mouse is plugged in, and a desktop has one.
    bool HasMouse() const override { return true; }
    bool HasTouch() const override;

    std::string Locale() const override;
    void SetClipboard(const std::string& text) override;
    void OpenUrl(const std::string& url) override;

private:
    using Clock = std::chrono::steady_clock;

    void WaitForFrame();
    void HandleWindow(const SDL_Event& event);
    void Measure();

    GlWindow window;
    DesktopInput input;
    Frame frame;
    std::optional<std::unique_ptr<OpenAlDevice>> speakers;  // Opened for the first sound.
    QualityGovernor governor;
    glm::ivec2 pixelSize{1};
    bool minimised = false;
    Clock::time_point start = Clock::now();
    Clock::time_point nextFrame = start;
};

}  // namespace Engine
