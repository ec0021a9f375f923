#include "presentation/camera/CameraBounds.h"

#include "entities/definitions/IGameEntityDefinition.h"
#include "framework/D.h"
#include "framework/Messenger.h"
#include "level/Level.h"
#include "messages/GameFlags.h"
#include "simulation/Grid.h"
#include "ui/camera/TouchCamera.h"

namespace Corvane {

void CameraBounds::OnStart() {
    if (!touchCamera) return D::Warn("Camera controller hasn't been set on CameraBounds");
    touchCamera->bounds = this;
    Messenger::AddListener(this, &CameraBounds::OnLevelLoaded);
}

void CameraBounds::OnLevelLoaded(const NLevelLoaded& msg) {
    radius = msg.level->levelData.cameraBoundsRadius;
    touchCamera->anchor->SetLocalPosition({});
    Object().SetPosition(OpeningPoint(*msg.level));
}

// A built-in level names its own point, the middle of its entities. The editor stores none, so a level that comes as a
// text, a play-test or one from the community, opens on the middle of its entities too, taken as the campaign's are:
// along the board's diagonals, as the camera looks across them.
Vec3 CameraBounds::OpeningPoint(const Level& level) {
    const Vec3 named = level.levelData.cameraPosition;
    if (!level.fileName.empty() || GameFlags::InEditor() || !level.grid) return named;
    Vec2 low{infinity}, high{-infinity};
    for (const auto& record : level.stage) {
        if (record->BaseType() == EntityType::DECOR) continue;
        for (const Point tile : record->Tiles()) {
            const Vec3 place = level.grid->ConvertRealCoordToWorldSpace(record->Coord() + tile);
            const Vec2 diagonals{place.x + place.z, place.z - place.x};
            low = glm::min(low, diagonals);
            high = glm::max(high, diagonals);
        }
    }
    if (low.x > high.x) return named;
    const Vec2 middle = (low + high) / 2.0f;
    return {(middle.x - middle.y) / 2, named.y, (middle.x + middle.y) / 2};
}

}  // namespace Corvane
