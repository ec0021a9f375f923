/*
 * Shows an animated hand at a target and keeps it there. A marker command passes through Obey,
 * which stores the target and the offset and calls Place; camera messages and a changed screen
 * size call Place again. Hide empties the target, which keeps those later calls from moving the
 * hand.
 */
#include "ui/tutorial/Hinters.h"

#include "engine/motion/Animator.h"
#include "engine/platform/Screen.h"
#include "entities/behaviours/IGameEntityBehaviour.h"
#include "framework/Messenger.h"
#include "messages/InputMessages.h"
#include "messages/LevelMessages.h"

namespace Corvane::UI {

void Hinter::OnCreate() {
    const auto hide = [this](const auto&) { Hide(); };
    Messenger::AddListener<NLevelLoading>(this, hide);
    Messenger::AddListener<NLevelUnloading>(this, hide);
    Messenger::AddListener<NCameraZoomChange>(this, [this](const auto&) { Place(); });
    Messenger::AddListener<NCameraPositionChange>(this, [this](const auto&) { Place(); });
    Hide();
}

// The body of this template is visible in this file alone, so the hinters that use it have to be
// defined here too.
template <class Command> void Hinter::Obey(const Command& command) {
    if (!command.show) return Hide();
    // The entity itself, where a tap takes it.
    target = {command.uiElement, command.entity ? &command.entity->Object() : nullptr, command.targetVector};
    offsett = command.ssOffsett;
    Object().SetActive(true);
    // An element in a panel that opens in the same moment has its place only once it is laid out.
    Canvas::UpdateLayouts();
    Place();
}

void Hinter::OnLayout() {
    if (Screen::Size() != placedOnScreen) Place();
}

void Hinter::Hide() {
    target = {};
    Object().SetActive(false);
}

void Hinter::Place() {
    // Noted even without a target, so that OnLayout does not call Place again until the size
    // really changes.
    placedOnScreen = Screen::Size();
    // The offset is added after the division by the scale, so it is in canvas units.
    if (target) GetRect().SetAnchoredPosition(target.Position(canvasScaler->ScaleFactor()) + offsett);
}

void TappHinter::OnCreate() {
    Messenger::AddListener<CUpdateTappMarker>(this, [this](const CUpdateTappMarker& command) { Obey(command); });
    // The base adds the level and camera listeners and hides the hand; an override that left this
    // call out would lose all of that.
    Hinter::OnCreate();
}

void SwipeHinter::OnCreate() {
    Messenger::AddListener<CUpdateSwipeMarker>(this, [this](const CUpdateSwipeMarker& command) {
        Obey(command);
        GetComponent<Animator>()->SetBool("Up", command.up);
    });
    Hinter::OnCreate();
}

}  // namespace Corvane::UI
