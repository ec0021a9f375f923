#include "engine/host/OpenAlDevice.h"

#include "engine/math/Scalar.h"
#include "engine/platform/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <dlfcn.h>
#include <fmt/core.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace Engine {
namespace {

// A machine without a sound card has the system's sound library tell the terminal of every card that it lacks. That is
// a matter for the log, and the game plays on in silence.
void HearSoundLibrary(const char* /*file*/, int /*line*/, const char* function, int /*error*/, const char* format,
                      ...) {
    std::array<char, 512> text{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    Log::Info(fmt::format("Sound system, {}: {}", function ? function : "", text.data()));
}

void QuietSoundLibrary() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Kept loaded, so that the handler stays in place for as long as the sound library is in use.
    void* library = dlopen("libasound.so.2", RTLD_LAZY);
    if (void* setHandler = library ? dlsym(library, "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<int (*)(Handler)>(setHandler)(HearSoundLibrary);
}

class Source final : public Voice {
public:
    explicit Source(ALuint generated) : id(generated) {}
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    ~Source() override { alDeleteSources(1, &id); }

    // The mixer has worked out the distance, so the source only moves on a circle around the head.
    void Set(const VoiceControls& controls) override {
        alSourcef(id, AL_GAIN, controls.gain);
        alSourcef(id, AL_PITCH, controls.pitch);
        alSource3f(id, AL_POSITION, controls.pan, 0, -std::sqrt(1 - controls.pan * controls.pan));
    }
    bool IsPlaying() const override {
        ALint state = AL_STOPPED;
        alGetSourcei(id, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

private:
    ALuint id;
};

}  // namespace

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenSpeakers() {
    // It tries one sound system after another, and would complain of each that the machine lacks.
    setenv("ALSOFT_LOGLEVEL", "0", false);
    QuietSoundLibrary();
    return Adopt(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenLoopback() {
    // Without the limiter, a recording shows whether the mix itself is too loud.
    constexpr int attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,           ALC_FREQUENCY,   sampleRate,
                                  ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
    return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::Adopt(ALCdevice* opened, const int* attributes) {
    if (!opened) return nullptr;
    auto adopted = std::make_unique<OpenAlDevice>(opened, attributes);
    return adopted->context ? std::move(adopted) : nullptr;
}

OpenAlDevice::OpenAlDevice(ALCdevice* opened, const int* attributes)
    : device(opened), context(alcCreateContext(opened, attributes)) {
    alcMakeContextCurrent(context);
}

OpenAlDevice::~OpenAlDevice() {
    for (const auto& [samples, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
}

unsigned OpenAlDevice::BufferOf(const std::shared_ptr<const Samples>& samples) {
    ALuint& buffer = buffers[samples];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        const auto bytes = static_cast<ALsizei>(samples->size() * sizeof(float));
        alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples->data(), bytes, sampleRate);
    }
    return buffer;
}

std::unique_ptr<Voice> OpenAlDevice::Play(const std::shared_ptr<const Samples>& samples, bool loop,
                                          const VoiceControls& controls) {
    ALuint id = 0;
    alGenSources(1, &id);
    if (id == 0) return nullptr;
    auto source = std::make_unique<Source>(id);
    alSourcei(id, AL_BUFFER, static_cast<ALint>(BufferOf(samples)));
    alSourcei(id, AL_LOOPING, loop);
    source->Set(controls);
    alSourcePlay(id);
    return source;
}

void OpenAlDevice::Render(double seconds, Samples& stereo) {
    const int frames = RoundToInt(seconds * sampleRate);
    const std::size_t start = stereo.size();
    stereo.resize(start + 2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(device, stereo.data() + start, frames);
}

}  // namespace Engine
