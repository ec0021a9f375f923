/*
 * Assembles a wire object from a renderer without shadows, a spline, and a spline mesh that names
 * the base mesh to use. The spline is returned so that the caller can place its nodes.
 */
#include "framework/geometry/CurveUtil.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Spline.h"
#include "framework/ResourceManager.h"

#include <fmt/core.h>

namespace Corvane {

using namespace Engine;

Spline& CurveUtil::CreateSpline(Vec3 /*startPoint*/, Vec3 /*endPoint*/, int numSteps, float scale) {
    constexpr int nodeCount = 4;
    SceneObject& wire = SceneObject::Create("Wire");
    MeshRenderer& renderer =
        MeshRenderer::Attach(wire, nullptr, Managers::ResourceManager::LoadMaterial("PowerlineWireSpline"));
    renderer.shadowCastingMode = ShadowCastingMode::Off;
    renderer.receiveShadows = false;

    auto& spline = wire.AddComponent<Spline>();
    // Placeholder positions one unit apart, from 0 to 3 along the forward axis, under the names
    // "000" to "003".
    for (int node = 0; node < nodeCount; ++node) spline.AddNode(fmt::format("{:03}", node), axisForward * float(node));

    auto& mesh = wire.AddComponent<SplineMesh>();
    mesh.baseMesh = Managers::ResourceManager::LoadMesh("CableWireBox");
    mesh.segmentCount = numSteps;
    // The one scale fills both X and Y.
    mesh.xyScale = Vec2{scale};
    return spline;
}

}  // namespace Corvane
