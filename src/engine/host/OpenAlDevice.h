#pragma once

#include "engine/audio/AudioDevice.h"

#include <map>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace Engine {

// Sound through OpenAL Soft. There is one at a time, and it outlives its voices.
class OpenAlDevice final : public AudioDevice {
public:
    // None on a machine without sound.
    static std::unique_ptr<OpenAlDevice> OpenSpeakers();
    // A device that plays only into Render.
    static std::unique_ptr<OpenAlDevice> OpenLoopback();

    OpenAlDevice(ALCdevice_struct* opened, const int* attributes);
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;
    ~OpenAlDevice() override;

    std::unique_ptr<Voice> Play(const std::shared_ptr<const Samples>& samples, bool loop,
                                const VoiceControls& controls) override;
    // Appends that much of a loopback device's sound, left and right in turn.
    void Render(double seconds, Samples& stereo);

private:
    static std::unique_ptr<OpenAlDevice> Adopt(ALCdevice_struct* opened, const int* attributes);
    unsigned BufferOf(const std::shared_ptr<const Samples>& samples);

    ALCdevice_struct* device;
    ALCcontext_struct* context;
    std::map<std::shared_ptr<const Samples>, unsigned> buffers;
};

}  // namespace Engine
