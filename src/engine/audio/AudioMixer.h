#pragma once

#include "engine/audio/SoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <map>

namespace Engine {

class AudioBus;

struct AudioRequest {
    enum class Kind { Post, Stop, SetParameter };

    Kind kind;
    std::string_view event;
    SceneObject* object = nullptr;
    std::string_view parameter;
    float value = 0;
};

// Plays a bank of named events through the buses under its object. Where an object is given, it is the sound's place
// and tells one instance of an event from another; without one, a stop or a parameter reaches all instances.
// A loop plays once per object, and takes a voice of the device only while it can be heard.
class AudioMixer : public Component {
public:
    explicit AudioMixer(std::vector<SoundEvent> bank);

    // None until the scene that holds it is loaded.
    static AudioMixer* Current();

    void Post(std::string_view event, SceneObject* object = nullptr);
    void Stop(std::string_view event, SceneObject* object = nullptr);
    void SetParameter(std::string_view event, std::string_view parameter, float value, SceneObject* object = nullptr);
    AudioBus* FindBus(std::string_view path) const;

    // Every request, whether or not there is a device to carry it out.
    Event<const AudioRequest&> OnRequest;

private:
    struct Instance {
        Ref<SceneObject> object;
        std::optional<Vec3> place;
        float parameter = 0;
        float level = 0;  // A loop's gain, which follows its due without a jump.
        bool stopped = false;
        std::unique_ptr<Voice> voice;
    };
    struct Track {
        SoundEvent event;
        const AudioBus* bus = nullptr;
        std::shared_ptr<const Samples> samples;
        std::vector<Instance> instances;
        float lastPosted = -infinity;
    };

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnApplicationPause(bool isSuspended) override;

    Track* Accept(const AudioRequest& request);
    VoiceControls ControlsOf(const Track& track, Instance& instance) const;
    void StartVoice(Track& track, Instance& instance, const VoiceControls& controls);
    void UpdateLoops(Track& track);
    void UpdateOneShots(Track& track);

    std::map<std::string, Track, std::less<>> tracks;
    bool suspended = false;
};

}  // namespace Engine
