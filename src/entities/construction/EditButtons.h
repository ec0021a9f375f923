#pragma once

#include "framework/ObjectPool.h"
#include "framework/Point.h"
#include "messages/Enums.h"

#include <array>
#include <span>
#include <string_view>

namespace Corvane::Managers {

// The flat buttons that lie on the cells around the selected entity.
class EditButtons {
public:
    // The corners of a button's face in the world, around its rim.
    using Face = std::array<Vec3, 4>;

    explicit EditButtons(SceneObject& parent);

    // The first grid decides the size of the buttons.
    void Prepare(const Grid& grid);

    // Lays a button on `coord`, pointing away from its owner. The mode is ADD, CONNECT, or CUSTOM for the glow under a
    // connect button; `face` names its material.
    void ShowCableConnectButton(Point coord, GenericStatus mode, std::string_view face, ICircuitEntityBehaviour& owner,
                                const Grid& grid);
    void HideAll();

    const std::vector<SceneObject*>& Shown() const { return pool.Actives(); }
    // Those of the shown buttons that take a tap, which whatever floats over the board keeps clear of. The glow under
    // a connect button takes none.
    std::span<const Face> Faces() const { return faces; }

private:
    ObjectPool<SceneObject> pool;
    std::vector<Face> faces;
    bool prepared = false;
};

}  // namespace Corvane::Managers
