#include "content/editor/CaptureCamera.h"

#include "editor/CaptureImage.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "entities/EntityManager.h"
#include "level/LevelManager.h"
#include "messages/ModuleRefs.h"
#include "simulation/Grid.h"

namespace Corvane::Content {

namespace {

constexpr float distance = 75;
constexpr float entityHeight = 1.2f;
// In units of the world: the country shown around what was built, and half the height of the closest view.
constexpr float surroundings = 1.1f;
constexpr float closestHalfHeight = 3;

// What stands on the board, in the space of a camera at the origin that is turned this way.
Bounds BoardAsSeen(Quat view) {
    const ModuleRefs& modules = *Messenger::Ask(QGetModules{}).modules;
    Bounds seen;
    for (const IGameEntityBehaviour* entity : modules.entities->Placed()) {
        for (const Point tile : entity->Data().Tiles()) {
            const Vec3 foot = modules.level->GetGrid()->ConvertRealCoordToWorldSpace(entity->Data().Coord() + tile);
            for (const Vec3& point : {foot, foot + axisUp * entityHeight}) seen.Include(glm::inverse(view) * point);
        }
    }
    if (seen.IsEmpty()) seen.Include({});
    return seen;
}

// Looks the way the player does, at all that was built and little more.
void FrameBoard(Camera& camera) {
    const Camera& player = *Camera::Main();
    const Quat view = player.Object().Rotation();
    const Bounds seen = BoardAsSeen(view);
    const Vec2 half = Vec2(seen.Size()) / 2.0f + surroundings;
    const float halfHeight = std::max({half.y, half.x / camera.Aspect(), closestHalfHeight});
    camera.Object().SetRotation(view);
    camera.Object().SetPosition(view * (seen.Center() - axisForward * distance));
    camera.fieldOfView = 2 * std::atan(halfHeight / (distance - seen.Size().z / 2)) * radToDeg;
    camera.nearClipPlane = player.nearClipPlane;
    camera.farClipPlane = player.farClipPlane;
    camera.backgroundColor = player.backgroundColor;
}

}  // namespace

void BuildCaptureCamera() {
    SceneObject& object = SceneObject::Create("CaptureCamera");
    object.AddComponent<Camera>().cullingMask = ~LayerBit(uiLayer);
    object.AddComponent<Antialiasing>();
    object.AddComponent<Bloom>();
    object.AddComponent<CaptureImage>().frame = FrameBoard;
}

}  // namespace Corvane::Content
