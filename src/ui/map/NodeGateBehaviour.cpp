/*
 * Counts stars into a gate and switches its lines to the active look once the count matches and
 * the line has reached it. The two can come in either order: ShowCount() looks for the line after
 * a star, OpenNode() looks at the stars when the line arrives, and the later one calls OpenGate().
 */
#include "ui/map/NodeGateBehaviour.h"

#include "engine/canvas/WorldText.h"
#include "engine/motion/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Messenger.h"
#include "messages/UIMessages.h"

namespace Corvane {

void NodeGateBehaviour::AddStars(int count) {
    numStars = count;
    ShowCount(false);
}

void NodeGateBehaviour::AddStar(bool animate) {
    ++numStars;
    // ExpectStar() counted this star at launch. Moving it from one count to the other leaves the
    // sum in CanAddStars() as it was.
    starsInFlight = std::max(starsInFlight - 1, 0);
    if (!IsComplete()) animator->SetTrigger("Impact");
    ShowCount(animate);
}

void NodeGateBehaviour::Unlock(bool animate) {
    if (!animate) return animator->Object().SetActive(false);
    animator->SetTrigger("Unlock");
    Messenger::Dispatch(NUnlockLevelButton{.sequence = 1});
}

void NodeGateBehaviour::OpenNode() {
    opened = true;
    if (IsComplete()) OpenGate();
}

void NodeGateBehaviour::OpenGate() {
    Paint(colors.nodeActive, powerLines.materialActive);
    onOpenGate();
}

void NodeGateBehaviour::CloseGate() {
    Paint(colors.nodeDeactive, powerLines.materialDeactive);
}

void NodeGateBehaviour::OnCreate() {
    // Must come first, because CloseGate() paints the renderers and meshes found here.
    powerLines.Init();
    CloseGate();
    ShowCount(false);
}

void NodeGateBehaviour::OnUpdate() {
    if (opened && IsComplete()) powerLines.Animate();
}

void NodeGateBehaviour::ShowCount(bool animate) {
    label->SetText(std::to_string(requiredStars - numStars));
    if (!IsComplete()) return;
    Unlock(animate);
    if (opened) OpenGate();
}

void NodeGateBehaviour::Paint(Color32 color, const MaterialPtr& material) {
    diamond->color = curColor = color;
    powerLines.SetPaths(color, material);
}

void PadlockUnlocked(Animator& padlock) {
    Messenger::Dispatch(NNodeStarAnimDone{padlock.Object().Parent()->GetComponent<NodeGateBehaviour>()});
}

}  // namespace Corvane
