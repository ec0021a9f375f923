#pragma once

#include "framework/ObjectPool.h"
#include "framework/Point.h"
#include "messages/Enums.h"

#include <string_view>

namespace Corvane::Managers {

// The flat buttons that lie on the cells around the selected entity.
class EditButtons {
public:
    explicit EditButtons(SceneObject& parent);

    // The first grid decides the size of the buttons.
    void Prepare(const Grid& grid);

    // Lays a button on `coord`, pointing away from its owner. The mode is ADD, CONNECT, or CUSTOM for the glow under a
    // connect button; `face` names its material.
    void ShowCableConnectButton(Point coord, GenericStatus mode, std::string_view face, ICircuitEntityBehaviour& owner,
                                const Grid& grid);
    void HideAll() { pool.Reset(); }

    const std::vector<SceneObject*>& Shown() const { return pool.Actives(); }

private:
    ObjectPool<SceneObject> pool;
    bool prepared = false;
};

}  // namespace Corvane::Managers
