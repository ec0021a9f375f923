/*
 * Chains volume buses along the scene tree and ties an emitter's sound to its being enabled.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioMixer.h"

namespace Engine {

void AudioBus::OnCreate() {
    // Starts at the parent, so that the bus cannot find itself and Gain cannot recurse without
    // end.
    if (const SceneObject* parent = Object().Parent()) outer = parent->GetComponentInParent<AudioBus>();
}

void SoundEmitter::OnEnable() {
    if (AudioMixer* mixer = AudioMixer::Current()) mixer->Post(event, &Object());
}

void SoundEmitter::OnDisable() {
    if (AudioMixer* mixer = AudioMixer::Current()) mixer->Stop(event, &Object());
}

}  // namespace Engine
