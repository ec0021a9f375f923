#pragma once

#include "messages/Forward.h"

#include <vector>

namespace Engine {
class MeshRenderer;
}

namespace Corvane::Behaviours::Entities {

// The windows of a building: every renderer under its child "Windows". They go on and off in a rotating order, so the
// one that has been lit longest is the first to go dark.
class WindowLights {
public:
    // Looks the windows up, once. False when the building has no "Windows" child.
    bool Gather(SceneObject& building);

    int Count() const { return static_cast<int>(_windows.size()); }
    int LitCount() const { return _lit; }

    void LightOne();
    void DarkenOne();
    void SetAll(bool lit);

private:
    void Paint(int index, bool lit) const;

    std::vector<MeshRenderer*> _windows;
    int _firstLit = 0;
    int _lit = 0;
};

}  // namespace Corvane::Behaviours::Entities
