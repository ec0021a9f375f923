#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Engine {

// The player's ear. Sounds that have a place are heard from its object.
class AudioListener : public Component {
public:
    static AudioListener* Current();

    // From 0 to 1; it scales everything that is heard.
    static float Volume();
    static void SetVolume(float volume);
    static Event<>& VolumeChanged();

private:
    void OnEnable() override;
};

}  // namespace Engine
