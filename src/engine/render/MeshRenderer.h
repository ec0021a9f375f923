#pragma once

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace Engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// Draws its object's mesh; nothing while the mesh or the material is missing. Only opaque materials cast shadows, and
// only lit ones receive them.
class MeshRenderer : public Renderer {
public:
    // Gives the object a filter and a renderer, or reuses those it has.
    static MeshRenderer& Attach(SceneObject& object, MeshPtr mesh, MaterialPtr material);

    // Swaps the shared material for a copy that only this renderer uses, once, and returns it.
    Material& OwnMaterial();

    void Submit(DrawList& list) override;

    MaterialPtr sharedMaterial;
    PropertyBlock overrides;  // Colours set here win over the material's.
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;

private:
    Ref<MeshFilter> filter;
    MaterialPtr ownMaterial;
};

}  // namespace Engine
