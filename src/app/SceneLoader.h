#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "messages/Enums.h"
#include "messages/StartupMessages.h"

namespace Corvane::Helpers {

// Loads scenes in the background. It announces each one when it is ready, and all of them after the last.
class SceneLoader : public Component {
public:
    // Ignores a value that names no scene.
    SceneLoader& LoadAsync(SceneName name, LoadSceneMode mode);

    void OnUpdate() override;

private:
    struct LoadOperation {
        Ref<Scene> operation;
        SceneName name;
    };

    std::vector<LoadOperation> loaders;
    NAllScenesLoaded allScenesLoaded;
};

}  // namespace Corvane::Helpers
