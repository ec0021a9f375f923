#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/math/Curve.h"

#include <functional>
#include <string>

namespace Engine {

// A number that the game sets, and what it does to a sound. A curve without keys changes nothing.
struct SoundParameter {
    std::string name;
    float initial = 0;
    Curve gain;
    Curve pitch;
};

// A sound that the game asks for by name.
struct SoundEvent {
    std::string name;
    std::string bus;  // Its path under the mixer.
    // Called when the sound is first heard, so that sounds cost nothing at the start, or at all without a device.
    std::function<Samples()> synthesize;
    float volume = 1;
    bool loop = false;
    SoundParameter parameter;
    // A sound that does not loop is dropped when it comes again sooner than this.
    float minSeconds = 0.04f;
};

}  // namespace Engine
