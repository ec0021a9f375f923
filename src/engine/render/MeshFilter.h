#pragma once

#include "engine/render/Forward.h"
#include "engine/scene/Component.h"

namespace Engine {

// Holds the mesh that the MeshRenderer on the same object draws.
class MeshFilter : public Component {
public:
    MeshPtr sharedMesh;
};

}  // namespace Engine
