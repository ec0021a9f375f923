/*
 * Turns a set of linked directions into one of three meshes and a quarter turn. A half strip
 * serves one link, a full strip two opposite links, and a corner two adjacent ones. The width
 * depends on the mesh in use, so `SetWidth` has to follow `SetSignature`.
 */
#include "presentation/power/PowerBand.h"

#include "engine/render/Mesh.h"
#include "entities/behaviours/ICircuitEntityBehaviour.h"
#include "framework/geometry/MeshUtils.h"

namespace Corvane {
namespace {

// Bit values of directions 0 to 3, as `GetNeighbourSignature` sets them.
constexpr int up = 1, right = 2, down = 4, left = 8;

MeshPtr CreateStrip(const char* name, float length, float anchor) {
    // The strip runs along Z. Anchor 0 starts it at the tower's centre, 0.5 centres it there.
    MeshPtr strip = MeshUtils::CreatePlane(1, length, 1, 1, Orientation::Horizontal, {0.5f, 0, anchor});
    strip->name = name;
    return strip;
}

}  // namespace

PowerBand::PowerBand(std::string name, SceneObject& parent, const char* material, Color32 color)
    : FlatShape(std::move(name), parent, material), half(CreateStrip("HalfLen", 0.5f, 0)),
      full(CreateStrip("FullLen", 1, 0.5f)), corner(MeshUtils::CreateCorner(0.58335f, 0.58335f, 0.1667f)) {
    // Its vertices are rewritten with each change of width, so each band needs a corner of its
    // own.
    corner->MarkDynamic();
    for (const MeshPtr& mesh : {half, full, corner}) MeshUtils::SetVertexColors(*mesh, color);
}

int PowerBand::GetNeighbourSignature(const ICircuitEntityBehaviour& entity) {
    int signature = 0;
    // Links up and right, directions 0 and 1, give 1 + 2 = 3.
    for (int dir = 0; dir < entity.NumConnections(); ++dir)
        if (entity.GetConnection(dir)) signature |= 1 << dir;
    return signature;
}

void PowerBand::SetSignature(int signature) {
    const auto show = [this](const MeshPtr& mesh, float degrees) {
        Show(mesh);
        Object().SetLocalEulerAngles({0, degrees, 0});
    };
    switch (signature) {
    case up: return show(half, 0);
    case right: return show(half, 90);
    case down: return show(half, 180);
    case left: return show(half, 270);
    case up | down: return show(full, 0);
    case right | left: return show(full, 90);
    case right | down: return show(corner, 0);
    case down | left: return show(corner, 90);
    case left | up: return show(corner, 180);
    case up | right: return show(corner, 270);
    // The object stays active but has no mesh to draw.
    default: return show(nullptr, 0);
    }
}

// Scaling would narrow only one arm of a corner, so a corner has its vertices moved instead.
void PowerBand::SetWidth(float width) {
    const bool isCorner = GetMesh() == corner.get();
    // X is put back to 1 for a corner, or the scale left by an earlier strip would squeeze it.
    Object().SetLocalScale({isCorner ? 1 : width, 1, 1});
    if (isCorner) MeshUtils::ScaleCorner(*corner, 1, 1, width);
}

}  // namespace Corvane
