#pragma once

#include "messages/Forward.h"

#include <functional>

namespace Engine {
class Owner;
}

namespace Corvane {

// The player has just accepted the terms, the online services are started, and the menu is current.
struct NPrivacyApproved {};

// Whether the player has accepted the privacy terms. Until then nothing may go online and no level may start.
namespace PrivacyConsent {

bool IsGiven();
// Stores the approval for good.
void Store();
// Runs the action now if the terms are accepted, and otherwise when they are, if the owner is still there.
void WhenGiven(const Engine::Owner* owner, std::function<void()> action);

}  // namespace PrivacyConsent
}  // namespace Corvane
