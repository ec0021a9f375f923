#include "engine/host/gl/GlWindow.h"

#include "engine/host/desktop/WindowFit.h"
#include "engine/host/gl/GlDevice.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace Engine {
namespace {

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

Uint32 FlagsFor(GlWindow::Mode mode) {
    if (mode == GlWindow::Mode::Offscreen) return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    return SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
           (mode == GlWindow::Mode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// Without a display the library falls back on drawing into nothing, where the game would run unseen for ever.
bool FellBackOnNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

// A window larger than the display would put part of the picture, and the buttons there, out of reach. It opens in the
// middle of what the first display leaves free of panels.
SDL_Rect PlaceOnDisplay(glm::ivec2 size) {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0)
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y};
    const glm::ivec2 fitted = FitWindow(size, {room.w, room.h});
    return {room.x + (room.w - fitted.x) / 2, room.y + (room.h - fitted.y) / 2, fitted.x, fitted.y};
}

// Where no window manager makes the window fill the screen, it does so of its own size.
SDL_Rect CoverDisplay(glm::ivec2 size) {
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(0, &display) != 0) return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y};
    return display;
}

}  // namespace

GlWindow::Video::Video(Mode mode) {
    const bool offscreen = mode == Mode::Offscreen;
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Outside a desktop session, merely trying Wayland makes its library print an error of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
    // A run without a window reads no events, so it must stay open to being interrupted.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    if (offscreen || !FellBackOnNothing()) return;
    SDL_Quit();
    throw std::runtime_error("There is no display to open a window on");
}

GlWindow::Video::~Video() {
    SDL_Quit();
}

GlWindow::GlWindow(const std::string& title, glm::ivec2 size, Mode mode)
    : video(mode), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr part : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(part, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const SDL_Rect place = mode == Mode::Windowed ? PlaceOnDisplay(size)
                           : mode == Mode::Fullscreen
                               ? CoverDisplay(size)
                               : SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y};
    window.reset(SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, FlagsFor(mode)));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("The graphics driver does not offer OpenGL ES 3.0");
    device = std::make_unique<GlDevice>();
}

GlWindow::~GlWindow() = default;

}  // namespace Engine
