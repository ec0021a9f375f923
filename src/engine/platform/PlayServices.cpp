#include "engine/platform/PlayServices.h"

#include "engine/platform/Deployment.h"
#include "engine/scene/PerRun.h"

namespace Engine::PlayServices {
namespace {
bool active = false;
const AtRunEnd reset{[] { active = false; }};
}  // namespace

void Activate() {
    active = true;
}

bool IsActive() {
    return active;
}

std::string LocalUserName() {
    return active ? Deployment::GetString("playerName") : "";
}

}  // namespace Engine::PlayServices
