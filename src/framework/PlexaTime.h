#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace PlexaGames {

// Sent at every tick of the running game clock.
struct NTimeUpdate {};

// The clock that the game's rules read, in seconds. It stands still while the game is paused, unfocused or suspended,
// and never catches up on such a stop. Animations use the engine's frame time instead.
class PlexaTime {
public:
    static bool paused() { return state.paused; }
    static float deltaTime() { return state.deltaTime; }
    static float time() { return state.time; }

    static void Pause();
    static void Start();
    // Only stores the flag. The clock's component notices in its next frame, and then calls Pause or Start.
    static void SetPaused(bool pause) { state.paused = pause; }

    static void SetHasFocus(bool hasFocus) { state.gameHasFocus = hasFocus; }
    static void SetApplicationPaused(bool suspended) { state.gameIsApplicationPaused = suspended; }
    static void PauseOneFrame() { state.gameShouldPauseOneFrame = true; }

    // The tick, once a frame.
    static void Update();

    // Waits in game time.
    static Engine::Routine WaitForSeconds(float seconds);

    // Forgets everything, as at the end of a run.
    static void Reset();

    static Engine::Event<> OnPaused;
    static Engine::Event<> OnPlaying;

private:
    struct State {
        bool paused = false;
        float deltaTime = 0;
        float time = 0;
        bool gameHasFocus = true;
        bool gameIsApplicationPaused = false;
        bool gameShouldPauseOneFrame = false;
        bool wasSystemStopped = false;
        double previousTime = 0;  // A float would make frames uneven after a few hours.
    };

    static State state;
};

// Ticks the game clock ahead of every other update, and tells it of focus and suspension. One scene holds one.
class PlexaTimeBehaviour : public Engine::Component {
public:
    bool paused = false;  // Mirrors the clock.

private:
    void OnCreate() override;
    void OnEarlyUpdate() override;
    void OnApplicationFocus(bool focused) override { PlexaTime::SetHasFocus(focused); }
    void OnApplicationPause(bool suspended) override { PlexaTime::SetApplicationPaused(suspended); }

    bool t_paused = false;  // The state that has been announced.
};

}  // namespace PlexaGames
