/*
 * Developer shortcuts that reach the game mainly through messages: a finished level, a test text
 * box, a panel change. CompleteLevel writes its score straight to the save data and then goes on
 * to EnterPanel, so the menu is entered only after the new score is stored.
 */
#include "ui/dev/DeveloperAids.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "framework/DevelopmentBuild.h"
#include "framework/Messenger.h"
#include "level/save/SaveDataManager.h"
#include "messages/GuidanceMessages.h"
#include "messages/LevelMessages.h"
#include "messages/UIMessages.h"
#include "ui/map/NodeMapCameraFollow.h"

namespace Corvane {
namespace {

void ShowTestBoxAt(SceneObject& element) {
    Messenger::Dispatch(CShowTextBox{
        .uiElement = &element, .text = "Hallo hallo!", .buttonLabel = "Hadet på badet", .showButton = true});
}

}  // namespace

void BtnCheat::OnStart() {
    if (!isDevelopmentBuild) Object().SetActive(false);
}

void BtnCheat::OnClick() {
    // The click tests the build for itself, so it does nothing in other builds even if OnStart has
    // not yet hidden the object.
    if (isDevelopmentBuild)
        Messenger::Dispatch(NGameOver{.stars = 3, .score = 100, .time = 817, .status = GenericStatus::WON});
}

void TextboxTester::OnStart() {
    if (btn) btn->onClick.Add(this, [this] { ShowTestBoxAt(btn->Object()); });
    if (rectTransform) ShowTestBoxAt(rectTransform->Object());
}

void NodeMapDebugger::CompleteLevel(const std::string& levelName, int stars) {
    SaveDataManager::UpdateScoreData(levelName, {.time = 1, .score = 100, .stars = stars});
    EnterPanel();
}

void NodeMapDebugger::EnterPanel() {
    Messenger::Dispatch(NEnterPanel{UIPanelType::MENU});
}

void NodeMapDebugger::MoveIntoFocus() const {
    // A camera without FocusBounds stays where it is, but cam itself must be set.
    if (auto* focus = cam->GetComponent<FocusBounds>()) focus->FocusOn(focusTarget);
}

}  // namespace Corvane
