#pragma once

#include "engine/math/Color32.h"
#include "engine/math/Vector.h"
#include "engine/render/Forward.h"
#include "messages/Forward.h"

#include <string>

namespace Corvane {

// One layer of the power overlay: an object that draws a vertex-coloured mesh flat on the ground. All layers lie in
// one plane, and their materials decide which is on top. It starts hidden.
class FlatShape {
public:
    FlatShape(std::string name, SceneObject& parent, const char* material);

    static MeshPtr CreateDisc();

    // Without a mesh it draws nothing.
    void Show(MeshPtr mesh);
    void Hide();
    void Paint(Color32 color);
    void SetDiameter(float diameter);

    SceneObject& Object() const { return object; }
    MeshRenderer& GetRenderer() const { return renderer; }
    Mesh* GetMesh() const;

private:
    SceneObject& object;
    MeshRenderer& renderer;
    MeshFilter& filter;
};

}  // namespace Corvane
