#include "presentation/camera/CameraFraming.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "entities/EntityManager.h"
#include "framework/Messenger.h"
#include "level/Level.h"
#include "messages/GameFlags.h"
#include "messages/ModuleRefs.h"
#include "presentation/camera/CameraBounds.h"
#include "simulation/Direction.h"
#include "simulation/Grid.h"
#include "ui/camera/TouchCamera.h"

namespace Corvane {
namespace {

// What the interface leaves free, in halves of the screen's height from its middle.
constexpr float freeAbove = 0.74f;
constexpr float freeBelow = 0.62f;
constexpr float sideMargin = 0.54f;

// An entity with the icon that may float over it.
constexpr Vec3 entityTop{0, 1.9f, 0};

}  // namespace

void CameraFraming::OnStart() {
    // Asked for rather than heard of: the demo loads its level while the set-up is announced, before this hears of it.
    modules = Messenger::Ask<QGetModules>().modules;
    Messenger::AddListener(this, &CameraFraming::OnLevelLoaded);
}

void CameraFraming::OnLateUpdate() {
    if (fittedScreen != Screen::Size()) Fit();
}

void CameraFraming::OnLevelLoaded(const NLevelLoaded& msg) {
    const Grid& grid = *msg.level->grid;
    const Vec3 opening = CameraBounds::OpeningPoint(*msg.level);
    const auto place = [&](Point cell) { return grid.ConvertRealCoordToWorldSpace(cell) - opening; };
    landmarks.clear();
    for (const IGameEntityBehaviour* entity : modules->entities->Placed()) {
        if (entity->Data().BaseType() == EntityType::DECOR) continue;
        const Point coord = entity->Data().Coord();
        for (Point tile : entity->Data().Tiles()) {
            landmarks.push_back(place(coord + tile));
            landmarks.push_back(landmarks.back() + entityTop);
        }
        // The free cells beside it, where the buttons to build on appear once it is selected.
        for (int side = 0; side < Direction::count; ++side) {
            const Point beside = coord + Direction::Step(side);
            if (grid.PointWithinGrid(beside) && grid.CoordIsFree(beside)) landmarks.push_back(place(beside));
        }
    }
    // A board that is still to be filled shows its middle half.
    if (landmarks.empty() || GameFlags::InEditor())
        for (int x : {1, 3})
            for (int y : {1, 3}) landmarks.push_back(place({grid.Columns() * x / 4, grid.Rows() * y / 4}));
    Fit();
}

void CameraFraming::Fit() {
    fittedScreen = Screen::Size();
    const TouchCamera& touchCamera = *GetComponent<TouchCamera>();
    const float lens = std::tan(touchCamera.FactorToZoom(TouchCamera::openingZoomFactor) / 2 * degToRad);
    const float freeBeside = std::max(touchCamera.Cam().Aspect() - sideMargin, sideMargin);
    const Quat view = Object().LocalRotation();

    float distance = minDistance;
    for (const Vec3& landmark : landmarks) {
        const Vec3 seen = glm::inverse(view) * landmark;
        const float halfHeight = std::max({std::abs(seen.x) / freeBeside, seen.y / freeAbove, -seen.y / freeBelow});
        distance = std::max(distance, halfHeight / lens - seen.z);
    }
    Object().SetLocalPosition(view * axisForward * -std::min(distance, maxDistance));
}

}  // namespace Corvane
