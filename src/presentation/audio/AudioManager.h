#pragma once

#include "engine/scene/Owner.h"
#include "messages/Forward.h"

#include <string_view>

namespace Engine {
class AudioBus;
}

namespace Corvane::Managers {

// The game's way to its sounds. Until the "Audio" scene is loaded, every request is ignored.
class AudioManager {
public:
    struct ObjectReferences {
        Ref<AudioBus> SFXController;
        Ref<AudioBus> AudioUIController;
        Ref<AudioBus> SFXLevelsController;
        Ref<AudioBus> AmbController;
        Ref<AudioBus> MXController;
        Ref<AudioBus> DXController;
    };

    static void PlaySound(std::string_view event, SceneObject* object = nullptr);
    // Without an object, everywhere.
    static void StopSound(std::string_view event, SceneObject* object = nullptr);
    static void SetParameter(std::string_view event, std::string_view parameter, float value,
                             SceneObject* object = nullptr);
    static const ObjectReferences& Buses();
};

}  // namespace Corvane::Managers
