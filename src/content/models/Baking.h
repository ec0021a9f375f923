#pragma once

#include "content/models/ModelBuilder.h"
#include "engine/render/MeshRenderer.h"

#include <functional>

namespace Corvane::Content {

// The model as a flat-shaded mesh with vertex colours.
Engine::MeshPtr Bake(const ModelBuilder& model);

// The material of everything that is made from the kit.
Engine::MaterialPtr PaintedMaterial();

// Asks for its mesh when it is first drawn, so that a run without pictures never pays for it.
class LazyMeshRenderer : public Engine::MeshRenderer {
public:
    using Source = std::function<Engine::MeshPtr()>;

    static LazyMeshRenderer& Attach(Engine::SceneObject& object, Source source,
                                    Engine::MaterialPtr material = PaintedMaterial());

    void Submit(Engine::DrawList& list) override;

private:
    Source source;
};

}  // namespace Corvane::Content
