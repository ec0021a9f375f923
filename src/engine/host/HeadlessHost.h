#pragma once

#include "engine/platform/Host.h"
#include "engine/render/Bitmap.h"

#include <memory>
#include <vector>

namespace Engine {

class GlWindow;
class OpenAlDevice;

// A host without window or sound. Its clock is virtual: each frame takes exactly `frameTime`, however fast it runs.
// Touches and keys are injected through InputQueue. The real renderer is attached when a picture is first asked for.
class HeadlessHost : public Host {
public:
    glm::ivec2 screenSize{1280, 720};
    double frameTime = 1.0 / 60;
    std::string locale = "en";
    // Both, so that the tests can point with either.
    bool hasMouse = true;
    bool hasTouch = true;

    // What the game has handed to the system.
    std::string clipboard;
    std::vector<std::string> openedUrls;

    HeadlessHost();
    ~HeadlessHost() override;

    // What a player would see now. Both throw where nothing can draw. The file is a PNG; its folder is made if need be.
    Bitmap Screenshot();
    void SaveScreenshot(const std::string& path);

    // From now on, what a player would hear is appended to `recording`, left and right in turn.
    void RecordAudio();
    std::vector<float> recording;

    void BeginFrame() override;
    void Present() override;
    GraphicsDevice* Device() override;
    AudioDevice* Audio() override;
    double RealTime() const override { return now; }
    double CalendarTime() const override;
    glm::ivec2 ScreenSize() const override { return screenSize; }
    bool HasMouse() const override { return hasMouse; }
    bool HasTouch() const override { return hasTouch; }
    std::string Locale() const override { return locale; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

private:
    GraphicsDevice& AttachRenderer();

    double now = 0;
    std::unique_ptr<GlWindow> renderer;
    std::unique_ptr<OpenAlDevice> recorder;
    bool cannotDraw = false;
};

}  // namespace Engine
