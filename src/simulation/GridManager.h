#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Owner.h"
#include "framework/GOAssembler.h"
#include "messages/Forward.h"

#include <deque>
#include <optional>

namespace Corvane::Managers {

// Builds the ground of a level that came as text, and lends the editor squares to mark cells as free or taken.
class GridManager {
public:
    void PoolGridMarkers(SceneObject& parent, int num);
    void ShowMarker(Vec3 pos, bool occupied);
    void HideMarkers();

    // A plane on the layer "Ground", with a collider and no material; nothing without a grid.
    std::optional<GOAssembler> CreateGridMesh(SceneObject& parent, const Grid* grid);

private:
    std::deque<Ref<SceneObject>> inactiveMarkers;
    std::deque<Ref<SceneObject>> activeMarkers;
};

}  // namespace Corvane::Managers
