#pragma once

#include "content/map/MapLife.h"

namespace Corvane {
class NodeButtonBehaviour;
}

// What the player touches and counts on the map. The markers face the camera, and their power lines are hung later.
namespace Corvane::Content {

NodeButtonBehaviour& AddLevelNode(SceneObject& parent, const std::string& level, Vec3 position, MapLife& life);
NodeGateBehaviour& AddGate(SceneObject& parent, std::string name, int requiredStars, Vec3 position);
void SetMapTemplates(NodeMapPools& pools);

// A drawing of that width, in front of those with a lower order.
SpriteRenderer& AddDrawing(SceneObject& parent, const std::string& sprite, Vec2 offset, float width, int order);

}  // namespace Corvane::Content
