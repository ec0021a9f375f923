#pragma once

#include <memory>
#include <vector>

namespace Engine {

// One channel of sound, from -1 to 1.
using Samples = std::vector<float>;
inline constexpr int sampleRate = 44100;

struct VoiceControls {
    float gain = 1;
    float pitch = 1;
    float pan = 0;  // From -1, left, to 1, right.
};

// Samples that are being played. The sound ends with the voice.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void Set(const VoiceControls& controls) = 0;
    virtual bool IsPlaying() const = 0;
};

// Whatever turns samples into sound. A host has one, or none.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // None when the device has no voice to spare. Samples that it has played before are not handed over again.
    virtual std::unique_ptr<Voice> Play(const std::shared_ptr<const Samples>& samples, bool loop,
                                        const VoiceControls& controls) = 0;
};

}  // namespace Engine
