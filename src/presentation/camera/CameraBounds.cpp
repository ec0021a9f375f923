#include "presentation/camera/CameraBounds.h"

#include "framework/D.h"
#include "framework/Messenger.h"
#include "level/Level.h"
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
    Object().SetPosition(msg.level->levelData.cameraPosition);
}

}  // namespace Corvane
