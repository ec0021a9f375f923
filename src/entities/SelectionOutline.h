#pragma once

#include "framework/Point.h"
#include "messages/Forward.h"

#include <vector>

namespace Corvane::Managers {

// The low fence around the selected entity: one upright face on each outer side of its footprint.
class SelectionOutline {
public:
    explicit SelectionOutline(SceneObject& root);

    void Show(const IGameEntityDefinition& entity, const Grid& grid);
    void DespawnSelBoxes();

private:
    // The next free face, shown; none when all are in use.
    SceneObject* SpawnSelBox();
    void ShowFace(Point cell, int side, const Grid& grid);

    std::vector<SceneObject*> inactiveSelBoxes;
    std::vector<SceneObject*> activeSelBoxes;
};

}  // namespace Corvane::Managers
