/*
 * Deals the saved star total out to the gates at setup, and keeps an index to the gate that is
 * next in line.
 */
#include "ui/map/NodeMapGates.h"

#include "framework/Messenger.h"
#include "level/save/SaveDataManager.h"
#include "ui/map/NodeGateBehaviour.h"

namespace Corvane {

bool NodeMapGates::GetNextGate(NodeGateBehaviour*& gate) const {
    gate = curGate >= 0 && curGate < std::ssize(gates) ? gates[curGate].Get() : nullptr;
    return gate != nullptr;
}

void NodeMapGates::UpdateCurGate() {
    // After the last gate the index becomes -1 and stays there.
    if (curGate >= 0 && ++curGate >= std::ssize(gates)) curGate = -1;
}

void NodeMapGates::OnCreate() {
    Messenger::AddListener(this, &NodeMapGates::OnSetupComplete);
}

void NodeMapGates::OnSetupComplete(const NSetupComplete& /*msg*/) {
    int left = SaveDataManager::GetTotalStars();
    for (NodeGateBehaviour* gate : gates) {
        if (left <= 0) break;
        // With 7 stars and gates that need 5 and 4, the shares are 5 and 2.
        const int share = std::min(left, gate->requiredStars);
        gate->AddStars(share);
        left -= share;
    }
}

}  // namespace Corvane
