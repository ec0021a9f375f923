#pragma once

#include "engine/motion/Routine.h"
#include "framework/Messenger.h"
#include "messages/Forward.h"

#include <vector>

namespace Corvane {
struct NGameOver;
struct NProductionChanged;
struct NRepairJobUpdated;
struct NTensionUpdated;
struct NValueAdjusterChanged;
struct NWeatherEffectsUpdated;
}  // namespace Corvane

namespace Corvane::Managers {

// Turns what happens in the game into sound, and fades a level's sounds in and out. Most of it keeps quiet outside a
// level, so a board is built and cleared in silence.
class AudioHooks : public Listener {
public:
    AudioHooks();

    // Takes the effects and the ambience from one volume to another.
    void TransitionSound(float start, float end, float duration);
    void MuteSounds();
    void UnMuteSounds();
    void AddOverloadCable(SceneObject& cable);
    void RemoveOverloadCable(SceneObject& cable);

private:
    template <class Message, class Hook> void Always(Hook hook);
    template <class Message, class Hook> void InLevel(Hook hook);
    void HookBoard();
    void HookNotifications();
    void HookInterface();

    void OnLevelStart();
    void OnLevelEnd();
    void OnTension(const NTensionUpdated& msg);
    void OnAdjusterChanged(const NValueAdjusterChanged& msg);
    void SaveVolumes();
    static void OnProductionChanged(const NProductionChanged& msg);
    static void OnGameOver(const NGameOver& msg);
    static void OnRepairJob(const NRepairJobUpdated& msg);
    static void OnWeather(const NWeatherEffectsUpdated& msg);
    static Routine Transition(float start, float end, float duration);

    int lastPowerValue = 0;
    bool lastPowerValueBool = false;
    bool ambIsPlaying = false;
    float SFXVolume = 1;
    float AmbVolume = 1;
    float LevelsVolume = 1;
    bool isInLevel = false;
    std::vector<Ref<SceneObject>> tensionedCables;
};

}  // namespace Corvane::Managers
