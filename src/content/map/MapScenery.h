#pragma once

#include "content/map/Atlas.h"
#include "content/map/MapLife.h"

// Everything on the map that is only there to be looked at. It goes under the life's scenery object.
namespace Corvane::Content {

// The islands in their sea, the towers of the power line, and the sun. Returns the tilted ground that they are on.
SceneObject& AddLandscape(MapLife& life, const Atlas& atlas);
// The haze, the far mountains, the clouds and the names of the worlds.
void AddSky(MapLife& life);
// The little island of the splash, which floats one screen above the map.
void AddTitleIsland(MapLife& life);

// Returns the renderer of its windows, which are dark.
MeshRenderer& AddBuilding(SceneObject& ground, const Atlas::Building& building, MapLife& life);
void LightUp(MeshRenderer& windows);

// Where the wire is fixed on a tower of the power line that stands at that place.
Vec3 TowerTop(Vec3 place);

// A colour that each world has, blending into the next one's over the strait between them.
Color AcrossWorlds(float x, const std::function<Color(std::size_t world)>& colorOf);

}  // namespace Corvane::Content
