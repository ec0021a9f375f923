#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/PerRun.h"

namespace Engine {

// The player's ear. Its volume, from 0 to 1, scales everything that is heard.
class AudioListener {
public:
    static float Volume() { return PerRun<AudioListener>().volume; }
    static void SetVolume(float newVolume) {
        PerRun<AudioListener>().volume = newVolume;
        VolumeChanged()();
    }
    static Event<>& VolumeChanged() { return PerRun<AudioListener>().changed; }

private:
    float volume = 1;
    Event<> changed;
};

}  // namespace Engine
