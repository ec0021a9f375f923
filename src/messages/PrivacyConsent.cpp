/*
 * Keeps the player's approval as a stored setting, and holds actions that need it in one per-run
 * listener until the approval message arrives.
 */
#include "messages/PrivacyConsent.h"

#include "engine/platform/Settings.h"
#include "engine/scene/Event.h"
#include "engine/scene/PerRun.h"
#include "framework/Messenger.h"

namespace Corvane::PrivacyConsent {
namespace {

constexpr std::string_view settingsKey = "DidApprovePrivacy";

struct Waiting : Listener {
    Waiting() { Messenger::AddListener(this, &Waiting::OnApproved); }

    void OnApproved(const NPrivacyApproved& /*msg*/) {
        actions();
        // Clearing the list makes each action run once: a second approval message in the same run
        // finds nothing left.
        actions.Clear();
    }

    Event<> actions;
};

}  // namespace

bool IsGiven() {
    return Settings::GetInt(settingsKey) == 1;
}

void Store() {
    Settings::SetInt(settingsKey, 1);
    Settings::Save();
}

void WhenGiven(const Owner* owner, std::function<void()> action) {
    if (IsGiven()) return action();
    PerRun<Waiting>().actions.Add(owner, std::move(action));
}

}  // namespace Corvane::PrivacyConsent
