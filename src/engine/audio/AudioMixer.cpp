/*
 * Plays named sound events, each on its own track with a list of instances. Post, Stop and
 * SetParameter pass through Accept, which announces the request and finds the track. One-shots get
 * their voice within Post and leave the list when it ends. Loops get theirs in OnLateUpdate, fade
 * in and out through `level`, and may lose a voice and gain another while they stay listed.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioListener.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/scene/PerRun.h"

#include <fmt/core.h>

namespace Engine {
namespace {

constexpr std::size_t maxVoicesPerEvent = 6;
constexpr float inaudible = 0.001f;
constexpr float loopEasingPerSecond = 12;

// The distance at which a sound is half as loud, and the step aside at which it is as far over as it gets.
constexpr float halfGainDistance = 60;
constexpr float fullPanDistance = 14;
constexpr float widestPan = 0.7f;

AudioDevice* Device() {
    return Application::Get().GetHost().Audio();
}

float Factor(const Curve& curve, float parameter) {
    // A sound without a curve is not changed by its parameter.
    return curve.keys.empty() ? 1 : curve.Evaluate(parameter);
}

}  // namespace

AudioMixer::AudioMixer(std::vector<SoundEvent> bank) {
    for (SoundEvent& event : bank) {
        // The name is used as the key before the event is moved away. A repeated name replaces the
        // earlier event.
        Track& track = tracks[event.name];
        track.event = std::move(event);
    }
}

AudioMixer* AudioMixer::Current() {
    return PerRun<Ref<AudioMixer>>();
}

void AudioMixer::OnCreate() {
    PerRun<Ref<AudioMixer>>() = this;
    // Looked up once, so the bus objects have to exist by now. A track whose path leads nowhere
    // keeps a null bus, and Accept turns its requests away.
    for (auto& [name, track] : tracks) track.bus = FindBus(track.event.bus);
}

AudioBus* AudioMixer::FindBus(std::string_view path) const {
    const SceneObject* object = Object().Find(path);
    return object ? object->GetComponent<AudioBus>() : nullptr;
}

// The track that the request is for, unless it cannot be carried out.
AudioMixer::Track* AudioMixer::Accept(const AudioRequest& request) {
    // Told of every request, including those refused below.
    OnRequest(request);
    const auto found = tracks.find(request.event);
    const bool known = found != tracks.end() && found->second.bus &&
                       (request.parameter.empty() || request.parameter == found->second.event.parameter.name);
    if (!known) Log::Warning(fmt::format("The sound bank lacks {} {}", request.event, request.parameter));
    return known ? &found->second : nullptr;
}

void AudioMixer::Post(std::string_view event, SceneObject* object) {
    Track* track = Accept({AudioRequest::Kind::Post, event, object});
    // Instances are made only where there is a device, which StartVoice relies on.
    if (!track || !Device()) return;
    Instance fresh{.object = object, .parameter = track->event.parameter.initial};
    if (object) fresh.place = object->Position();

    if (track->event.loop) {
        // A loop posted again on the same object replaces the earlier one, which fades out as the
        // new one fades in.
        for (Instance& playing : track->instances)
            if (playing.object == object) playing.stopped = true;
    } else {
        const bool crowded = track->instances.size() >= maxVoicesPerEvent;
        // A refused one-shot is dropped, not queued. It leaves `lastPosted` as it was, so a steady
        // stream of requests still sounds once in `minSeconds`.
        if (crowded || Time::Now() < track->lastPosted + track->event.minSeconds) return;
        track->lastPosted = Time::Now();
        StartVoice(*track, fresh, ControlsOf(*track, fresh));
    }
    track->instances.push_back(std::move(fresh));
}

void AudioMixer::Stop(std::string_view event, SceneObject* object) {
    // Without an object, all instances of the event stop. They are only marked here; the next late
    // update fades the loops and removes the one-shots.
    if (Track* track = Accept({AudioRequest::Kind::Stop, event, object}))
        for (Instance& instance : track->instances) instance.stopped |= !object || instance.object == object;
}

void AudioMixer::SetParameter(std::string_view event, std::string_view parameter, float value, SceneObject* object) {
    Track* track = Accept({AudioRequest::Kind::SetParameter, event, object, parameter, value});
    // A NaN could reach a loop's `level` through the curves, and each later easing step would keep
    // it there.
    if (!track || std::isnan(value)) return;
    for (Instance& instance : track->instances)
        if (!instance.stopped && (!object || instance.object == object)) instance.parameter = value;
}

VoiceControls AudioMixer::ControlsOf(const Track& track, Instance& instance) const {
    const SoundParameter& parameter = track.event.parameter;
    const float master = suspended ? 0 : AudioListener::Volume();
    VoiceControls controls{track.event.volume * Factor(parameter.gain, instance.parameter) * track.bus->Gain() * master,
                           Factor(parameter.pitch, instance.parameter)};

    // A loop goes where its object goes. A short sound stays, as its object may be back in a pool before it ends.
    if (track.event.loop && instance.object && !instance.stopped) instance.place = instance.object->Position();
    if (const AudioListener* listener = AudioListener::Current(); listener && instance.place) {
        // In the listener's own space, so that x tells left from right whichever way it is turned.
        const Vec3 heard = listener->Object().InverseTransformPoint(*instance.place);
        // At 30 units the gain falls to two thirds, at 60 to a half.
        controls.gain /= 1 + glm::length(heard) / halfGainDistance;
        // 7 units aside give a pan of 0.35, 14 or more give 0.7.
        controls.pan = Clamp(heard.x / fullPanDistance, -1.0f, 1.0f) * widestPan;
    }
    return controls;
}

void AudioMixer::StartVoice(Track& track, Instance& instance, const VoiceControls& controls) {
    // Made at the first play and then shared, so that the device meets the same samples again and
    // need not take them over twice.
    if (!track.samples) track.samples = std::make_shared<const Samples>(track.event.synthesize());
    instance.voice = Device()->Play(track.samples, track.event.loop, controls);
}

void AudioMixer::OnLateUpdate() {
    for (auto& [name, track] : tracks)
        if (!track.instances.empty()) track.event.loop ? UpdateLoops(track) : UpdateOneShots(track);
}

void AudioMixer::OnApplicationPause(bool isSuspended) {
    suspended = isSuspended;
    // Runs on the pause and on the return. Loops stay listed and get new voices from UpdateLoops,
    // going on from their last `level`; one-shots are removed at the next update.
    for (auto& [name, track] : tracks)
        for (Instance& instance : track.instances) instance.voice.reset();
}

void AudioMixer::UpdateLoops(Track& track) {
    // Counted ahead of the pass, so that the share is the same for each loop in it: 4 voices play
    // at a half each.
    std::size_t voices = std::ranges::count_if(track.instances, [](const Instance& any) { return !!any.voice; });
    // Many sources of one kind are louder than one, but not by their number.
    const float share = 1 / std::sqrt(static_cast<float>(std::max<std::size_t>(voices, 1)));
    for (Instance& instance : track.instances) {
        // Only a loop posted on an object has a place, so a missing object means that it was
        // destroyed without a Stop.
        instance.stopped |= instance.place && !instance.object;
        if (!instance.voice && voices >= maxVoicesPerEvent) continue;

        VoiceControls controls = ControlsOf(track, instance);
        const float due = instance.stopped ? 0 : controls.gain * share;
        // At 60 frames a second a step covers 12 / 60, a fifth of what remains.
        controls.gain = instance.level = Lerp(instance.level, due, Time::Delta() * loopEasingPerSecond);
        // Both have to be low: a loop that fades in has a low level but a high `due`, and one that
        // fades out has it the other way round.
        if (std::max(due, instance.level) < inaudible) {
            instance.voice.reset();
        } else if (instance.voice) {
            instance.voice->Set(controls);
        } else {
            StartVoice(track, instance, controls);
            ++voices;
        }
    }
    // A stopped loop goes once its fade has given up the voice. A silent one that was not stopped
    // stays, to be heard again when its gain rises.
    std::erase_if(track.instances, [](const Instance& instance) { return instance.stopped && !instance.voice; });
}

void AudioMixer::UpdateOneShots(Track& track) {
    std::erase_if(track.instances, [](const Instance& instance) {
        // A missing voice means that the device had none to spare or that a pause took it; a
        // one-shot is not started again.
        return instance.stopped || !instance.voice || !instance.voice->IsPlaying();
    });
    // Each instance left by the removal above has a voice, so none is checked for here.
    for (Instance& instance : track.instances) instance.voice->Set(ControlsOf(track, instance));
}

}  // namespace Engine
