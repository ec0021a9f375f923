#pragma once

#include "engine/scene/SceneObject.h"

// What shows that a power plant is running.
namespace Corvane::Content {

void TurnRotor(Engine::SceneObject& plant, Engine::SceneObject& rotor);

// Water down a spillway from `lip` to `foot`, with spray where it lands.
void AddFallingWater(Engine::SceneObject& plant, Engine::Vec3 lip, Engine::Vec3 foot, float width);

}  // namespace Corvane::Content
