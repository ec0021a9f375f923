/*
 * Advances the game clock by the real time between frames and announces each tick with
 * NTimeUpdate. PlexaTimeBehaviour drives it: every early update first turns a changed pause flag
 * into Pause or Start, then calls Update.
 */
#include "framework/PlexaTime.h"

#include "engine/platform/Time.h"
#include "engine/scene/PerRun.h"
#include "framework/Messenger.h"

namespace PlexaGames {
namespace {
const Engine::AtRunEnd reset{&PlexaTime::Reset};
}

PlexaTime::State PlexaTime::state;
Engine::Event<> PlexaTime::OnPaused;
Engine::Event<> PlexaTime::OnPlaying;

void PlexaTime::Pause() {
    state.paused = true;
    OnPaused();
}

void PlexaTime::Start() {
    state.previousTime = Engine::Time::RealTime();
    state.deltaTime = 0;
    state.paused = false;
    OnPlaying();
}

void PlexaTime::Update() {
    const bool skipsFrame = std::exchange(state.gameShouldPauseOneFrame, false);
    const bool stoppedNow = state.gameIsApplicationPaused || !state.gameHasFocus || skipsFrame;
    // The first frame after a stop is dropped too, since its elapsed time may reach back into the
    // stop. If focus is missing in frames 10 to 12, frame 13 still gives 0 and frame 14 ticks.
    const bool stoppedBefore = std::exchange(state.wasSystemStopped, stoppedNow);
    const double now = Engine::Time::RealTime();
    // The previous time moves on even in stopped frames, so no backlog builds up.
    const double elapsed = now - std::exchange(state.previousTime, now);
    if (state.paused || stoppedNow || stoppedBefore) {
        state.deltaTime = 0;
        return;
    }
    state.deltaTime = float(elapsed);
    state.time += state.deltaTime;
    Messenger::Dispatch(NTimeUpdate{});
}

Engine::Routine PlexaTime::WaitForSeconds(float seconds) {
    // Stopped frames add 0 and prolong the wait. With ticks of 0.4, a wait of 1 ends after the
    // third, at 1.2; zero or less ends at once.
    for (float waited = 0; waited < seconds; waited += deltaTime()) co_await Engine::NextFrame();
}

void PlexaTime::Reset() {
    state = {};
    OnPaused.Clear();
    OnPlaying.Clear();
}

void PlexaTimeBehaviour::OnCreate() {
    // Marks a direct call of Pause as announced, so that the next early update does not raise it
    // again.
    PlexaTime::OnPaused.Add(this, [this] { t_paused = paused = PlexaTime::paused(); });
    t_paused = paused;
}

void PlexaTimeBehaviour::OnEarlyUpdate() {
    paused = PlexaTime::paused();
    if (std::exchange(t_paused, paused) != paused) paused ? PlexaTime::Pause() : PlexaTime::Start();
    PlexaTime::Update();
}

}  // namespace PlexaGames
