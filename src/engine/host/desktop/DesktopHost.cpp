#include "engine/host/desktop/DesktopHost.h"

#include "engine/host/desktop/WindowFit.h"
#include "engine/host/gl/GlDevice.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Time.h"
#include "engine/render/ImageCodec.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>
#include <thread>

namespace Engine {
namespace {

// A board that changes slowly looks smooth at this pace, and a quicker one would only keep the fan busy.
constexpr std::chrono::nanoseconds shortestFrame{1'000'000'000 / 30};
constexpr float ordinaryDpi = 96;

template <class T> using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

// The X library ends the process when its server is gone, which would destroy the statics under the running game.
// Nothing that touches the window can be wound up any more, so the game only saves.
int LeaveWithoutDisplay(void* /*display*/) {
    if (Application::Exists()) Application::Get().SetSuspended(true);
    Log::Error("The connection to the display was lost");
    std::_Exit(EXIT_FAILURE);
}

void WatchForLostDisplay() {
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
    using Handler = decltype(&LeaveWithoutDisplay);
    void* library = SDL_LoadObject("libX11.so.6");
    if (!library) return;
    if (void* setHandler = SDL_LoadFunction(library, "XSetIOErrorHandler"))
        reinterpret_cast<Handler (*)(Handler)>(setHandler)(LeaveWithoutDisplay);
    SDL_UnloadObject(library);
}

}  // namespace

DesktopHost::DesktopHost(const std::string& title, glm::ivec2 windowSize, bool fullscreen)
    : window(title, windowSize, fullscreen ? GlWindow::Mode::Fullscreen : GlWindow::Mode::Windowed),
      governor(GlDevice::DrawsInSoftware()) {
    WatchForLostDisplay();
    SDL_SetWindowMinimumSize(window.Handle(), smallestWindow.x, smallestWindow.y);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_EnableScreenSaver();
    // A frame that is late may tear where the driver allows it, which is better than waiting for a whole further one.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    Measure();
}

std::string DesktopHost::UserDataFolder(const std::string& program) {
    const SdlMemory<char> folder(SDL_GetPrefPath("", program.c_str()), SDL_free);
    if (!folder) throw std::runtime_error(fmt::format("There is no folder to save in ({})", SDL_GetError()));
    return folder.get();
}

void DesktopHost::SetIcon(std::string_view svgResource) {
    constexpr int side = 128;
    const auto drawing = Resources::LoadText(svgResource);
    const auto icon = drawing ? ImageCodec::RasterizeSvg(drawing->text, side, side) : std::nullopt;
    if (!icon) return;
    std::vector<std::uint8_t> topDown;
    for (int y = icon->Height() - 1; y >= 0; --y) std::ranges::copy(icon->Row(y), std::back_inserter(topDown));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), icon->Width(), icon->Height(), 32,
                                                              icon->Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.Handle(), surface);
    SDL_FreeSurface(surface);
}

void DesktopHost::BeginFrame() {
    WaitForFrame();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) Application::Get().Quit();
        if (event.type == SDL_WINDOWEVENT) HandleWindow(event);
        input.Handle(event);
    }
    input.Advance(Time::Delta());
}

// Time lost to a slow frame is not made up for by quicker ones.
void DesktopHost::WaitForFrame() {
    nextFrame = std::max(nextFrame + shortestFrame, Clock::now());
    std::this_thread::sleep_until(nextFrame);
}

void DesktopHost::HandleWindow(const SDL_Event& event) {
    Measure();
    minimised = SDL_GetWindowFlags(window.Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    Application::Get().SetSuspended(minimised);
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::Get().SetFocused(true);
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::Get().SetFocused(false);
}

void DesktopHost::Measure() {
    glm::ivec2 windowSize;
    SDL_GetWindowSize(window.Handle(), &windowSize.x, &windowSize.y);
    SDL_GL_GetDrawableSize(window.Handle(), &pixelSize.x, &pixelSize.y);
    pixelSize = glm::max(pixelSize, 1);
    input.windowSize = glm::max(windowSize, 1);
    input.pixelSize = pixelSize;
}

void DesktopHost::Present() {
    Graphics::DrawTargets();
    if (minimised) return;
    frame.quality = governor.Quality();
    frame.BuildScreen();
    const double begun = RealTime();
    window.Device().DrawToWindow(frame);
    SDL_GL_SwapWindow(window.Handle());
    governor.Record(RealTime() - begun, pixelSize.y);
}

GraphicsDevice* DesktopHost::Device() {
    return &window.Device();
}

AudioDevice* DesktopHost::Audio() {
    if (!speakers) speakers = OpenAlDevice::OpenSpeakers();
    return speakers->get();
}

double DesktopHost::RealTime() const {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double DesktopHost::CalendarTime() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

float DesktopHost::Dpi() const {
    return ordinaryDpi * input.pixelSize.y / input.windowSize.y;
}

void DesktopHost::KeepAwake() {
    SDL_DisableScreenSaver();
}

// A touch pad moves the mouse and touches no screen.
bool DesktopHost::HasTouch() const {
    for (int device = 0; device < SDL_GetNumTouchDevices(); ++device) {
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(device)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    }
    return false;
}

std::string DesktopHost::Locale() const {
    const SdlMemory<SDL_Locale> preferred(SDL_GetPreferredLocales(), SDL_free);
    return preferred && preferred->language ? preferred->language : "en";
}

void DesktopHost::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning(fmt::format("Cannot copy the text ({})", SDL_GetError()));
}

// The address reaches the system's opener as one argument; no shell sees it.
void DesktopHost::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(fmt::format("Cannot open the browser ({})", SDL_GetError()));
}

}  // namespace Engine
