#include "entities/construction/EditButtons.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "entities/construction/CableConnector.h"
#include "framework/ResourceManager.h"
#include "framework/geometry/MeshUtils.h"
#include "simulation/Direction.h"
#include "simulation/Grid.h"

namespace Corvane::Managers {

namespace {

constexpr int buttonsKeptReady = 10;
constexpr float clearOfGround = 0.001f;

struct ButtonShape {
    float height = 0;
    float scale = 1;
    Vec3 colliderSize{0};  // In the world, around the middle of the cell.
    Vec3 colliderCenter{0};
    bool points = true;
    float towardsOwner = 0;  // How far the face sits from the middle of its cell, as a share of the way to the owner.
};

// A connect button floats above its entity's own collider, so that it is the button that takes the tap. Its face is
// small and sits at the edge towards the selected entity, so that the player still sees what it links to.
// The glow takes none.
constexpr float connectFace = 0.7f;
constexpr float connectEdge = 0.3f;
constexpr ButtonShape addShape{.colliderSize{1, 0.02f, 1}};
constexpr ButtonShape connectShape{.height = 0.25f,
                                   .scale = connectFace,
                                   .colliderSize{1.1f, 0.25f, 1.1f},
                                   .colliderCenter{0, -0.1f, 0},
                                   .towardsOwner = connectEdge};
constexpr ButtonShape glowShape{
    .height = 0.15f, .scale = 1.5f * connectFace, .points = false, .towardsOwner = connectEdge};

const ButtonShape& ShapeOf(GenericStatus mode) {
    return mode == GenericStatus::CONNECT ? connectShape : mode == GenericStatus::CUSTOM ? glowShape : addShape;
}

}  // namespace

EditButtons::EditButtons(SceneObject& parent) : pool(buttonsKeptReady, true) {
    pool.SetParent(&parent.AddChild("EditButtons"));
    faces.reserve(buttonsKeptReady);
}

void EditButtons::HideAll() {
    pool.Reset();
    faces.clear();
}

void EditButtons::Prepare(const Grid& grid) {
    if (std::exchange(prepared, true)) return;
    const Vec2 cell{grid.CellWidth(), grid.CellHeight()};
    const MeshPtr face = MeshUtils::CreatePlane(cell.x, cell.y, 1, 1, Orientation::Horizontal, {0.5f, 0, 0.5f});
    pool.SetTemplate({"EditButton", [face](SceneObject& button) {
                          MeshRenderer::Attach(button, face, nullptr);
                          button.AddComponent<BoxCollider>();
                          button.AddComponent<CableConnector>();
                      }});
    pool.Fill();
}

void EditButtons::ShowCableConnectButton(Point coord, GenericStatus mode, std::string_view face,
                                         ICircuitEntityBehaviour& owner, const Grid& grid) {
    const ButtonShape& shape = ShapeOf(mode);
    SceneObject& button = *pool.Spawn();
    const Vec3 middle = grid.ConvertRealCoordToWorldSpace(coord);
    const Vec3 towardsOwner = (grid.ConvertRealCoordToWorldSpace(owner.Data().Coord()) - middle) * shape.towardsOwner;
    button.SetEulerAngles({0, shape.points ? Direction::Yaw(Direction::Of(coord - owner.Data().Coord())) : 0, 0});
    button.SetPosition(middle + towardsOwner + axisUp * (shape.height + clearOfGround));
    button.SetLocalScale(Vec3{shape.scale});
    button.GetComponent<MeshRenderer>()->sharedMaterial = ResourceManager::LoadMaterial(face);

    auto& connector = *button.GetComponent<CableConnector>();
    connector.coord = coord;
    connector.mode = mode;
    connector.entity = owner;

    if (mode != GenericStatus::CUSTOM) {
        const Vec2 half = Vec2{grid.CellWidth(), grid.CellHeight()} / 2.0f;
        Face& corners = faces.emplace_back();
        for (int corner = 0; corner < 4; ++corner) {
            const Vec2 side{corner == 1 || corner == 2 ? 1 : -1, corner < 2 ? -1 : 1};
            corners[corner] = button.TransformPoint(Vec3{half.x * side.x, 0, half.y * side.y});
        }
    }

    auto& collider = *button.GetComponent<BoxCollider>();
    collider.size = shape.colliderSize / shape.scale;
    collider.center =
        button.InverseTransformPoint(middle + axisUp * (shape.height + clearOfGround) + shape.colliderCenter);
}

}  // namespace Corvane::Managers
