#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

// A volume control over the sounds that are routed to it, and over the buses below its object.
class AudioBus : public Component {
public:
    explicit AudioBus(float configuredVolume = 1) : volume(configuredVolume) {}

    // As configured, whatever has been set since.
    float Volume() const { return volume; }
    float RuntimeVolume() const { return runtimeVolume.value_or(volume); }
    void SetRuntimeVolume(float newVolume) { runtimeVolume = newVolume; }
    // The runtime volume, times that of the buses above.
    float Gain() const { return RuntimeVolume() * (outer ? outer->Gain() : 1); }

private:
    void OnCreate() override;

    float volume;
    std::optional<float> runtimeVolume;
    const AudioBus* outer = nullptr;
};

// Keeps a looping event playing on its object while that is active.
class SoundEmitter : public Component {
public:
    explicit SoundEmitter(std::string_view name) : event(name) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string event;
};

}  // namespace Engine
