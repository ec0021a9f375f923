#pragma once

#include <string>

// The store's services for players. On a desktop there is one local player, named by the deployment setting
// "playerName".
namespace Engine::PlayServices {

void Activate();
bool IsActive();

// Empty when the player has no name, or the services are not active.
std::string LocalUserName();

}  // namespace Engine::PlayServices
