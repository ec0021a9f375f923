/*
 * Turns changes of a circuit record into messages. A tag write compares BROKEN before and after,
 * announces a difference, and then sets the switch, which sends a message of its own if it moved.
 * A record without a circuit owner changes silently.
 */
#include "entities/definitions/ICircuitEntityDefinition.h"

#include "entities/behaviours/ICircuitEntityBehaviour.h"
#include "framework/Messenger.h"
#include "messages/CircuitMessages.h"
#include "messages/EntityMessages.h"

#include <algorithm>

namespace Corvane::Interfaces {

void ICircuitEntityDefinition::SetTags(EntityTags tags) {
    const bool wasBroken = HasTag(EntityTags::BROKEN);
    IGameEntityDefinition::SetTags(tags);
    const bool broken = HasTag(EntityTags::BROKEN);
    if (broken != wasBroken) AnnounceBreakdown(broken);
    // Adding OVERLOADED to a running tower gives false here, so the tag write itself switches it
    // off.
    SetOn(wasBroken && !broken);
}

void ICircuitEntityDefinition::AnnounceBreakdown(bool broken) const {
    ICircuitEntityBehaviour* owner = GetOwner();
    if (!owner) return;
    if (broken) Messenger::Dispatch(NBreakDownEntity{.entity = owner});
    Messenger::Dispatch(
        NEntityNotification{.type = EntityNotificationType::BREAKDOWN, .entity = owner, .show = broken});
}

ICircuitEntityBehaviour* ICircuitEntityDefinition::GetOwner() const {
    return dynamic_cast<ICircuitEntityBehaviour*>(IGameEntityDefinition::GetOwner());
}

void ICircuitEntityDefinition::SetOn(bool on) {
    // An unchanged state stops here, so repeated writes send nothing.
    if (on == _on) return;
    _on = on;
    if (auto* owner = GetOwner()) Messenger::Dispatch(CToggleCircuitEntity{.entity = owner, .status = on});
}

int ICircuitEntityDefinition::ConnectionCount() const {
    return static_cast<int>(std::ranges::count_if(_connections, [](Point offset) { return offset != Point(0, 0); }));
}

// Writes the switch directly, so a copy that is on sends no toggle message.
void ICircuitEntityDefinition::CloneInTo(ICircuitEntityDefinition& copy) const {
    IGameEntityDefinition::CloneInTo(copy);
    copy._on = _on;
    copy._virtualCoord = _virtualCoord;
}

}  // namespace Corvane::Interfaces
