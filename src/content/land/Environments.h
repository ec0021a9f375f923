#pragma once

#include "content/land/LandMap.h"
#include "engine/scene/SceneObject.h"

namespace Corvane::Content {

// Gives the object the land as its children. Nothing is shaped until the land is first drawn.
void AddLand(Engine::SceneObject& root, LandMap map);

// The template "Prefabs/environment_NAME" for every text "Lands/NAME".
void RegisterEnvironments();

}  // namespace Corvane::Content
