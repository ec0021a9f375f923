/*
 * Keeps the listener and the overall volume in one shared record, so the volume can be set before
 * there is a listener.
 */
#include "engine/audio/AudioListener.h"

#include "engine/scene/PerRun.h"

namespace Engine {
namespace {

struct Ear {
    Ref<AudioListener> listener;
    float volume = 1;
    Event<> volumeChanged;
};

}  // namespace

AudioListener* AudioListener::Current() {
    return PerRun<Ear>().listener;
}

float AudioListener::Volume() {
    return PerRun<Ear>().volume;
}

void AudioListener::SetVolume(float volume) {
    PerRun<Ear>().volume = Clamp01(volume);
    // Carries no value; whoever hears it reads Volume, where 1.5 has become 1.
    VolumeChanged()();
}

Event<>& AudioListener::VolumeChanged() {
    return PerRun<Ear>().volumeChanged;
}

void AudioListener::OnEnable() {
    // The listener enabled last takes over.
    PerRun<Ear>().listener = this;
}

}  // namespace Engine
