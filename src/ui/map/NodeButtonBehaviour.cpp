/*
 * Shows a level's node with its number, colours, power lines and stars, and asks for the level on
 * a click. The map message brings the pools, gates and animation, which must be there before a
 * star is spawned. The setup message brings the save data, and until then BestStars gives -1,
 * which counts as no score. Setup shows stars earned earlier without sending them anywhere, while
 * entering the menu sends newly added ones to the gates.
 */
#include "ui/map/NodeButtonBehaviour.h"

#include "engine/canvas/WorldText.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Messenger.h"
#include "framework/geometry/CircleUtil.h"
#include "level/save/LevelHelper.h"
#include "level/save/SaveDataManager.h"
#include "messages/LevelMessages.h"
#include "messages/ModuleRefs.h"
#include "ui/map/NodeGateBehaviour.h"
#include "ui/map/NodeMapGates.h"
#include "ui/map/NodeMapPools.h"
#include "ui/map/NodeStarAnim.h"

namespace Corvane {

void NodeButtonBehaviour::OpenNode() {
    state = NodeState::Open;
    curScore = BestStars();
    // Complete replaces the open state when the level already has stars, so the colours are set
    // after it.
    if (curScore > 0) Complete();
    SetColors(state);
}

int NodeButtonBehaviour::SpawnStars(int score) {
    // Stars are added and not taken away. With two shown and a score of three within mostStars,
    // one is added, and the same call again adds none. A score of -1 gives a negative number and
    // ends here.
    const int added = std::min(score, mostStars) - numStars;
    if (added <= 0) return 0;
    for (int i = 0; i < added; ++i) stars[numStars++] = pools->SpawnStar(Object());
    // Half the fan's width, negated: for three stars this is minus one starsAngle. The loop places
    // the old stars again too, because each new one widens the fan.
    const float firstAngle = -float(numStars - 1) * starsAngle / 2;
    for (int i = 0; i < numStars; ++i) {
        stars[i]->SetLocalPosition(CircleUtil::GetCoord(float(i) * starsAngle, firstAngle, starsDistance));
    }
    return added;
}

void NodeButtonBehaviour::OnPointerClick(PointerEventData& /*data*/) {
    Messenger::Dispatch(NGUIButtonClick{});
    // A closed node still announces the button click but loads nothing.
    if (state != NodeState::Closed) Messenger::Dispatch(CLoadLevel{.levelName = level});
}

void NodeButtonBehaviour::OnCreate() {
    Messenger::AddListener(this, &NodeButtonBehaviour::OnNodeMapLoaded);
    Messenger::AddListener(this, &NodeButtonBehaviour::OnEnterPanel);
    Messenger::AddListener(this, &NodeButtonBehaviour::OnSetupComplete);

    levelText->SetText(std::to_string(LevelHelper::GetNumber(level)));
    state = defaultToOpen ? NodeState::Open : NodeState::Closed;
    defaultToOpen ? Paint(colors.nodeActive, colors.labelActive) : Paint(colors.nodeDeactive, colors.labelDeactive);
    // The power lines start inactive even on a node that is open by default, until Complete
    // switches their colour and material.
    curColor = colors.nodeDeactive;
    powerLines.Init();
    powerLines.SetPaths(curColor, powerLines.materialDeactive);
}

void NodeButtonBehaviour::OnUpdate() {
    if (state == NodeState::Complete && curScore != 0) powerLines.Animate();
}

void NodeButtonBehaviour::OnNodeMapLoaded(const NNodeMapLoaded& msg) {
    pools = msg.pools;
    gates = msg.gates;
    anim = msg.anim;
    if (isPuzzle) pools->SpawnPuzzle(*puzzleParent);
}

void NodeButtonBehaviour::OnSetupComplete(const NSetupComplete& msg) {
    saveData = msg.modules->saveData;
    curScore = BestStars();
    if (curScore > 0) onCompleteNode();
    if (SpawnStars(curScore) > 0) Complete();
    SetColors(state);
}

void NodeButtonBehaviour::OnEnterPanel(const NEnterPanel& msg) {
    if (msg.type != UIPanelType::MENU) return;
    curScore = BestStars();
    // SpawnStars returns just the stars added now, so entering the menu again with the same score
    // sends none.
    SendStarsToGates(SpawnStars(curScore));
    if (curScore > 0) {
        Complete();
        onCompleteNode();
    }
    SetColors(state);
}

int NodeButtonBehaviour::BestStars() const {
    return saveData ? SaveDataManager::GetLevelScore(level).best.stars : -1;
}

// Each star takes the first gate with room, counting the stars of this and other nodes that are still on their way.
void NodeButtonBehaviour::SendStarsToGates(int count) {
    std::array<NodeGateBehaviour*, mostStars> gateTargets{};
    int targetCount = 0;
    // The loop also ends when no gate is left, and stars without a target are then not animated.
    for (NodeGateBehaviour* gate = nullptr; targetCount < count && gates->GetNextGate(gate);) {
        // With two stars already given to this gate in this call, it is asked about room for
        // three.
        if (gate->CanAddStars(int(std::ranges::count(gateTargets, gate)) + 1)) {
            gateTargets[targetCount++] = gate;
        } else {
            // targetCount stays the same, so the same star tries again after the gates have moved
            // on.
            gates->UpdateCurGate();
        }
    }
    if (targetCount > 0) anim->AnimateStars(Object().Position(), gateTargets, targetCount);
}

void NodeButtonBehaviour::Complete() {
    state = NodeState::Complete;
    curColor = colors.nodeActive;
    powerLines.SetPaths(curColor, powerLines.materialActive);
}

void NodeButtonBehaviour::SetColors(NodeState shown) {
    // A closed node matches neither line and keeps the colours it got in OnCreate.
    if (shown == NodeState::Complete) Paint(colors.nodeActive, colors.labelActive);
    if (shown == NodeState::Open) Paint(colors.nodeUnplayed, colors.labelUnplayed);
}

void NodeButtonBehaviour::Paint(Color32 disc, Color32 number) {
    button->color = disc;
    levelText->color = number;
}

}  // namespace Corvane
