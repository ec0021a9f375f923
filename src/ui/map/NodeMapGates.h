#pragma once

#include "engine/scene/Component.h"
#include "messages/StartupMessages.h"

namespace Corvane {

// Shares the player's stars out among the gates. Each star counts once, and the gates fill in order.
class NodeMapGates : public Component {
public:
    // The gate that flying stars go to. False after the last.
    bool GetNextGate(NodeGateBehaviour*& gate) const;
    void UpdateCurGate();

    std::vector<Ref<NodeGateBehaviour>> gates;

private:
    void OnCreate() override;
    void OnSetupComplete(const NSetupComplete& msg);

    int curGate = 0;
};

}  // namespace Corvane
