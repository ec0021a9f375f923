/*
 * Sets up one run of the game, drives its frames and takes it down again, and answers the Time,
 * Screen and Input queries from the current application's host and the frame clock. The host calls
 * for time, size and devices go through Application::Get, which throws outside a run, except for
 * RealTime, which then gives 0. RunFrame fixes the order in which scenes, phases, routines, tweens
 * and drawing follow each other, and other code counts on that order.
 */
#include "engine/platform/Application.h"

#include "engine/math/Random.h"
#include "engine/motion/Tween.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Time.h"
#include "engine/scene/Faults.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/World.h"

#include <stdexcept>

namespace Engine {
namespace {

constexpr double longestFrame = 1.0 / 3;

struct FrameClock {
    void Tick(double realTime) {
        // The real time is stored in full while the delta is capped, so the rest of a long stall
        // is dropped: after 2 seconds the game moves on by a third of one.
        delta = std::min(realTime - std::exchange(lastRealTime, realTime), longestFrame);
        now += delta;
        ++frame;
    }

    double lastRealTime = 0;
    double delta = 0;
    double now = 0;
    std::uint64_t frame = 0;
};

Application* current = nullptr;
FrameClock frameClock;
float renderScale = 1;

}  // namespace

Application::Application(Host& runOn, RunOptions runOptions) : host(runOn), options(std::move(runOptions)) {
    // Checked before anything is changed, so a failed second construction leaves the running
    // application as it was.
    if (current) throw std::logic_error("There is an application already");
    current = this;
    // Starting from the host's present time keeps the time before the run out of the first delta.
    frameClock = {.lastRealTime = host.RealTime()};
    renderScale = 1;
    Random::Seed(options.seed);
    Files::SetDataFolder(options.dataFolder);
    Settings::Forget();
}

// The order matters: quitting is announced while the scenes still stand, routines go before the
// objects they may refer to, and settings are saved after the world is cleared, so changes made on
// the way out are kept. `current` is reset last because the steps before it may still ask for the
// application.
Application::~Application() {
    World::Get().AnnounceQuit();
    DiscardRoutines();
    World::Get().Clear();
    EndRun();
    Settings::Save();
    Settings::Forget();
    Files::SetDataFolder({});
    current = nullptr;
}

Application& Application::Get() {
    if (!current) throw std::logic_error("No application is running");
    return *current;
}

bool Application::Exists() {
    return current != nullptr;
}

void Application::RunFrame() {
    World& world = World::Get();
    host.BeginFrame();
    frameClock.Tick(host.RealTime());
    InputQueue::Get().BeginFrame();
    world.BuildPendingScenes();

    world.Run(Phase::Input);
    world.StartPending();
    // Time short of a full step is carried over. Were the step 0.02, a frame of 0.05 would run two
    // and leave 0.01 for the next frame.
    for (fixedTimeOwed += Time::Delta(); fixedTimeOwed >= Time::fixedDelta; fixedTimeOwed -= Time::fixedDelta)
        world.Run(Phase::FixedUpdate);
    world.Run(Phase::EarlyUpdate);
    world.Run(Phase::Update);
    Http::Poll();
    // Routines and tweens run after Update and before Animate, so LateUpdate and Layout see the
    // values they have set.
    ResumeRoutines();
    StepTweens();
    // What the frame has made so far is set up before it is first seen.
    world.StartPending();
    world.Run(Phase::Animate);
    world.Run(Phase::LateUpdate);
    world.Run(Phase::Layout);

    host.Present();
    ResumeEndOfFrameRoutines();
    // Comes last, so doomed objects last through the drawing and the end-of-frame routines.
    world.DestroyDoomed();
}

void Application::SetFocused(bool hasFocus) {
    if (std::exchange(focused, hasFocus) != hasFocus) World::Get().AnnounceFocus(hasFocus);
}

void Application::SetSuspended(bool isSuspended) {
    if (std::exchange(suspended, isSuspended) == isSuspended) return;
    // Announced before the save below, so settings changed in answer to the pause are written too.
    World::Get().AnnouncePause(isSuspended);
    // A suspended application may be ended without another word.
    if (isSuspended) Settings::Save();
}

bool Application::OpenUrl(const std::string& url) {
    const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
    if (isWeb) host.OpenUrl(url);
    return isWeb;
}

float Time::Delta() {
    // The clock adds up in double and is narrowed only on reading, so small deltas are not lost
    // from a large total.
    return float(frameClock.delta);
}
float Time::Now() {
    return float(frameClock.now);
}
double Time::RealTime() {
    return current ? current->GetHost().RealTime() : 0;
}
std::uint64_t Time::FrameCount() {
    return frameClock.frame;
}
double Time::CalendarTime() {
    return Application::Get().GetHost().CalendarTime();
}

int Screen::Width() {
    return Application::Get().GetHost().ScreenSize().x;
}
int Screen::Height() {
    return Application::Get().GetHost().ScreenSize().y;
}
Vec2 Screen::Size() {
    return Application::Get().GetHost().ScreenSize();
}
Rect Screen::SafeArea() {
    return Application::Get().GetHost().SafeArea();
}
float Screen::Dpi() {
    return Application::Get().GetHost().Dpi();
}
void Screen::SetRenderScale(float scale) {
    renderScale = scale;
}
float Screen::RenderScale() {
    return renderScale;
}
void Screen::KeepAwake() {
    Application::Get().GetHost().KeepAwake();
}

bool Input::MousePresent() {
    return Application::Get().GetHost().HasMouse();
}
bool Input::TouchSupported() {
    return Application::Get().GetHost().HasTouch();
}

}  // namespace Engine
