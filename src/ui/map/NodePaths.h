#pragma once

#include "engine/math/Color32.h"
#include "engine/render/Forward.h"
#include "engine/scene/Component.h"
#include "messages/Forward.h"

namespace Corvane {

struct NodeMapColors {
    Color32 nodeActive;
    Color32 nodeDeactive;
    Color32 nodeUnplayed;
    Color32 labelActive;
    Color32 labelDeactive;
    Color32 labelUnplayed;
};

// The stretch of power line that leaves a node or a gate.
struct NodePaths {
    // Finds the meshes under `linesParent`.
    void Init();
    void SetPaths(Color32 color, const MaterialPtr& material);
    // Lets the current run for one frame. Owners that share a material each move it on.
    void Animate() const;

    MaterialPtr materialActive;
    MaterialPtr materialDeactive;
    Ref<SceneObject> linesParent;
    float speed = 0;

    std::vector<MeshRenderer*> renderers;
    std::vector<MeshFilter*> meshes;
};

// Gives one path a mesh of its own, in the colour of the node or gate two levels up.
class NodePath : public Component {
    void OnStart() override { StartRoutine(TakeColor()); }
    Routine TakeColor();
};

}  // namespace Corvane
