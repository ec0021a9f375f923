#pragma once

#include "engine/math/Vector.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

class GlDevice;

// A window of the system with an OpenGL ES 3.0 context and the device that draws in it. There is one at a time.
class GlWindow {
public:
    enum class Mode { Windowed, Fullscreen, Offscreen };

    // Throws, with a line for the player, when there is no display or it cannot do OpenGL ES 3.0. Offscreen needs none.
    GlWindow(const std::string& title, glm::ivec2 size, Mode mode);
    ~GlWindow();

    SDL_Window* Handle() const { return window.get(); }
    GlDevice& Device() const { return *device; }

private:
    struct Video {
        explicit Video(Mode mode);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::unique_ptr<GlDevice> device;
};

}  // namespace Engine
