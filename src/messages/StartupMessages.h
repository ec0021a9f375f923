#pragma once

#include "messages/Enums.h"

#include <vector>

// Start-up. Like all messages these are plain records: C... asks its owner for an action, N... reports what has
// happened, and Q... is answered in place. A message belongs to its sender, so listeners copy what they need.
namespace Corvane {

struct NSceneLoaded {
    SceneName sceneName{};
    std::vector<SceneObject*> sceneRoots{};
};

struct NAllScenesLoaded {
    std::vector<Scene*> scenes{};  // In the order in which they finished.
};

// The data lives as long as the level manager.
struct NDefaultDataLoaded {
    DefaultData* data = nullptr;
};

struct NSetupComplete {
    ModuleRefs* modules = nullptr;
};

// For systems that appear after set-up.
struct QGetModules {
    ModuleRefs* modules = nullptr;
};

}  // namespace Corvane
