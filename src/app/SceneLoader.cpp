/*
 * Keeps a list of scenes being loaded and checks it every frame, announcing each scene as it
 * arrives and, when the list runs empty, all of them together.
 */
#include "app/SceneLoader.h"

#include "framework/Messenger.h"

namespace Corvane::Helpers {

namespace {
// In the order of SceneName.
constexpr std::array sceneNames{"Game", "Audio", "UI", "NodeMap"};
}  // namespace

SceneLoader& SceneLoader::LoadAsync(SceneName name, LoadSceneMode mode) {
    const auto index = static_cast<std::size_t>(name);
    // A name beyond the table is passed over silently.
    if (index < sceneNames.size()) loaders.push_back({Scenes::LoadAsync(sceneNames[index], mode), name});
    return *this;
}

void SceneLoader::OnUpdate() {
    // Runs backwards, so erasing an entry shifts only those already checked.
    for (std::size_t i = loaders.size(); i-- > 0;) {
        const auto [scene, name] = loaders[i];
        if (!scene->IsLoaded()) continue;
        loaders.erase(loaders.begin() + static_cast<std::ptrdiff_t>(i));
        allScenesLoaded.scenes.push_back(scene);
        Messenger::Dispatch(NSceneLoaded{name, scene->Roots()});
        if (loaders.empty()) Messenger::Dispatch(allScenesLoaded);
    }
}

}  // namespace Corvane::Helpers
