#include "ui/tutorial/Hinters.h"

#include "engine/motion/Animator.h"
#include "entities/behaviours/IGameEntityBehaviour.h"
#include "framework/Messenger.h"
#include "messages/LevelMessages.h"

namespace Corvane::UI {

void Hinter::OnCreate() {
    const auto hide = [this](const auto&) { Object().SetActive(false); };
    Messenger::AddListener<NLevelLoading>(this, hide);
    Messenger::AddListener<NLevelUnloading>(this, hide);
    Object().SetActive(false);
}

template <class Command> void Hinter::Obey(const Command& command) {
    Object().SetActive(command.show);
    if (!command.show) return;
    target = {command.uiElement, command.entity ? &command.entity->Object() : nullptr, command.targetVector};
    offsett = command.ssOffsett;
    Place();
}

void Hinter::Place() {
    GetRect().SetAnchoredPosition(target.ScreenPoint() / canvasScaler->ScaleFactor() + offsett);
}

void TappHinter::OnCreate() {
    Messenger::AddListener<CUpdateTappMarker>(this, [this](const CUpdateTappMarker& command) { Obey(command); });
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
