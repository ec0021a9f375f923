/*
 * Refreshes a tower's icon, then measures its current against its capacity and trips it when the
 * tension reaches 1. A tower that is off gets only the icon. The time of the last trip is shared
 * by all towers, which spaces their trips out, and a connection message switches a tower on again.
 */
#include "entities/updaters/CableUpdater.h"

#include "entities/EntitySelector.h"
#include "entities/behaviours/CableBehaviour.h"
#include "entities/updaters/EntityUpdater.h"
#include "framework/PlexaTime.h"
#include "messages/GameFlags.h"

namespace Corvane::Managers {

namespace {

constexpr float overloadRange = 5;  // How far above capacity the editor shows full tension.
constexpr float atOnce = 0.001f;    // Seconds.
constexpr float noticeableChange = 0.001f;
constexpr float secondsBetweenTrips = 1;
constexpr float tensionAfterTrip = 0.01f;  // Above zero, so that a cut line keeps counting against the player.

void UpdateIcon(CableBehaviour& cable) {
    if (EntityUpdater::IsUnderConstruction(cable)) return;
    // The selected tower is spared the warning for missing links and falls through to the branch
    // that hides the icon.
    if (cable.Data().ConnectionCount() < 2 && &cable != EntitySelector::CurrentlySelected()) {
        EntityUpdater::Notify(cable, true, EntityNotificationType::NOT_CONNECTED);
    } else if (!cable.IsBroken()) {
        EntityUpdater::HideNotification(cable);
    }
}

void UpdateTension(CableBehaviour& cable) {
    const float current = cable.GetCurrent();
    const float capacity = cable.Data().maxCapacity;
    const float before = cable.Tension();
    if (GameFlags::InEditor()) {
        cable.LoadTension()->GreaterThan(current, capacity, capacity + overloadRange);
    } else {
        // The stored duration counts only from capacity upwards: with capacity 30 and duration 4,
        // a current of 32 passes 4 and a current of 20 passes 0.001. The lower bound keeps a
        // stored 0 from being passed on.
        const float duration = current >= capacity ? std::max(cable.Data().overloadDuration, atOnce) : atOnce;
        cable.LoadTension()->GreaterThanOverTime(current, capacity, capacity + overloadRange, duration);
    }
    if (std::abs(before - cable.Tension()) > noticeableChange) {
        Messenger::Dispatch(NTensionUpdated{.cable = &cable, .oldvalue = before, .newvalue = cable.Tension()});
    }
}

}  // namespace

CableUpdater::CableUpdater() {
    Messenger::AddListener(this, &CableUpdater::OnConnected);
}

void CableUpdater::Update(CableBehaviour& cable) {
    UpdateIcon(cable);
    if (!cable.Data().On()) return;
    UpdateTension(cable);
    // The comparison is strict and the last trip starts at 0, so no tower trips until the clock is
    // past 1.
    const bool mayTrip = !GameFlags::InEditor() && PlexaTime::time() > lastBreakDownTime + secondsBetweenTrips;
    if (mayTrip && cable.Tension() >= 1) Trip(cable);
}

void CableUpdater::Trip(CableBehaviour& cable) {
    lastBreakDownTime = PlexaTime::time();
    // This write also switches the tower off, because SetTags does so unless it clears BROKEN.
    cable.Data().SetTags(TagsUtil::AddTag(cable.Data().Tags(), EntityTags::OVERLOADED));
    Messenger::Dispatch(NOverloadedEntity{.entity = &cable});
    cable.SetLoadTension(std::make_shared<ValueTension>(tensionAfterTrip));
}

void CableUpdater::ToggleOn(ICircuitEntityBehaviour& entity) {
    // Connection messages can name other circuit entities, whose switch must stay as it is.
    if (entity.Data().HasType(EntityType::CABLE)) entity.Data().SetOn(true);
}

void CableUpdater::OnConnected(const NEntityConnected& msg) {
    ToggleOn(*msg.entity);
}

}  // namespace Corvane::Managers
