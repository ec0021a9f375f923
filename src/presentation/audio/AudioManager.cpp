/*
 * Passes each request straight to the current AudioMixer, or drops it when there is none; nothing
 * is queued for later.
 */
#include "presentation/audio/AudioManager.h"

#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/PerRun.h"

namespace Corvane::Managers {

void AudioManager::PlaySound(std::string_view event, SceneObject* object) {
    if (AudioMixer* mixer = AudioMixer::Current()) mixer->Post(event, object);
}

void AudioManager::StopSound(std::string_view event, SceneObject* object) {
    if (AudioMixer* mixer = AudioMixer::Current()) mixer->Stop(event, object);
}

void AudioManager::SetParameter(std::string_view event, std::string_view parameter, float value, SceneObject* object) {
    if (AudioMixer* mixer = AudioMixer::Current()) mixer->SetParameter(event, parameter, value, object);
}

// The buses are looked up on the first call that finds a mixer, and again on later calls for as
// long as SFXController is null.
const AudioManager::ObjectReferences& AudioManager::Buses() {
    auto& buses = PerRun<ObjectReferences>();
    // The order must match the fields of ObjectReferences.
    if (const AudioMixer* mixer = AudioMixer::Current(); mixer && !buses.SFXController)
        buses = {mixer->FindBus("SFX"), mixer->FindBus("UI"), mixer->FindBus("SFX/Levels"),
                 mixer->FindBus("Amb"), mixer->FindBus("MX"), mixer->FindBus("DX")};
    return buses;
}

}  // namespace Corvane::Managers
