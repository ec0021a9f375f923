/*
 * Keeps one helper component per run, creating its scene object on demand and marking it to
 * survive scene loads, so that routines started on it carry on.
 */
#include "online/backend/CoroutineHelper.h"

#include "engine/scene/PerRun.h"
#include "engine/scene/Scene.h"

namespace Plexa::Serve {

using namespace Engine;

CoroutineHelper& CoroutineHelper::Instance() {
    auto& instance = PerRun<Ref<CoroutineHelper>>();
    if (!instance) {
        SceneObject& object = SceneObject::Create("PlexaServe Coroutine helper");
        Scenes::KeepAcrossLoads(object);
        instance = object.AddComponent<CoroutineHelper>();
    }
    return *instance;
}

}  // namespace Plexa::Serve
