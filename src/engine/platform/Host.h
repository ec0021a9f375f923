#pragma once

#include "engine/math/Shapes.h"

#include <string>

namespace Engine {

class AudioDevice;
class GraphicsDevice;

// What the game runs on: a window on a desktop, or nothing at all in tests and tools. The game cannot tell which.
class Host {
public:
    virtual ~Host() = default;

    // Waits until the next frame is due, and passes on what happened to InputQueue and Application.
    virtual void BeginFrame() = 0;
    // Draws the frame, if there is anybody to see it.
    virtual void Present() = 0;
    // Null where nothing can draw.
    virtual GraphicsDevice* Device() = 0;
    // Null where nothing can sound.
    virtual AudioDevice* Audio() = 0;

    virtual double RealTime() const = 0;
    virtual double CalendarTime() const = 0;
    virtual glm::ivec2 ScreenSize() const = 0;
    virtual Rect SafeArea() const { return {{}, ScreenSize()}; }
    virtual float Dpi() const { return 96; }
    virtual void KeepAwake() {}
    virtual bool HasMouse() const = 0;
    // Whether a screen that fingers touch is attached.
    virtual bool HasTouch() const = 0;

    // The player's language as a two-letter code such as "en" or "nb".
    virtual std::string Locale() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    // Only called with http and https addresses.
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace Engine
