/*
 * Runs the first-use lessons as a small state machine. `lesson` holds the action awaited next and
 * goes from Drag to Lift to Play to None as the editor reports drags, lifts and drops; reports
 * that do not fit are ignored. OnOpen must come first, since the text boxes need its modules.
 * Progress within the lessons is not stored.
 */
#include "editor/EditorTutorial.h"

#include "editor/EditorTexts.h"
#include "engine/platform/Settings.h"
#include "framework/Messenger.h"
#include "framework/localization/Loc.h"
#include "level/events/GuidanceEvents.h"
#include "messages/GuidanceMessages.h"
#include "messages/UIMessages.h"

namespace Corvane {

namespace {

constexpr const char* toolbarPath = "UI/ScreenSpace/LevelEditor/Toolbar/ToolbarContainer";

// The target is either the path of a UI object, as for the toolbar, or a cell of the board, as for
// a dropped entity.
template <class Target> void ShowTextBox(ModuleRefs& modules, int textId, Target target) {
    TextboxEvent box;
    box.PointAt(target);
    box.text = Loc::Get(textId);
    box.Init(modules, nullptr);
    box.Activate();
}

}  // namespace

void ShowEditorNotice(int messageId, int buttonId, std::function<void()> onOk) {
    Messenger::Dispatch(COpenModalWindow{
        .message = Loc::Get(messageId), .labelOK = Loc::Get(buttonId), .OnOK = std::move(onOk), .background = true});
}

void EditorTutorial::OnOpen(ModuleRefs& registry) {
    modules = &registry;
    if (Settings::HasKey(basicsKey)) return;
    ShowEditorNotice(EditorTexts::welcome, EditorTexts::ok, [this] { PointAtToolbar(); });
}

void EditorTutorial::PointAtToolbar() {
    ShowTextBox(*modules, EditorTexts::howToDrag, std::string(toolbarPath));
    showsTextBox = true;
    lesson = Lesson::Drag;
}

void EditorTutorial::OnBeginDrag() {
    if (lesson != Lesson::Drag) return;
    Advance();
    lesson = Lesson::Lift;
}

void EditorTutorial::OnLift() {
    if (lesson != Lesson::Lift) return;
    Advance();
    lesson = Lesson::Play;
}

void EditorTutorial::OnDrop(Point cell) {
    if (lesson == Lesson::Lift) {
        // Until the player lifts something, the hint moves to what was dropped last: one box, which one lift answers.
        if (showsTextBox) Advance();
        ShowTextBox(*modules, EditorTexts::howToLift, cell);
        showsTextBox = true;
    } else if (lesson == Lesson::Play) {
        // Cleared first, so that later drops do not bring the notice again. The key is stored only
        // when the player confirms, so the lessons start over at the next opening if they were
        // left earlier.
        lesson = Lesson::None;
        Advance();
        ShowEditorNotice(EditorTexts::howToPlay, EditorTexts::gotIt, [] { Settings::SetInt(basicsKey, 1); });
    }
}

void EditorTutorial::OnClose() {
    if (showsTextBox) Advance();
}

void EditorTutorial::OnOpenSettings() {
    if (Settings::HasKey(settingsKey)) return;
    Advance();
    ShowEditorNotice(EditorTexts::aboutSettings, EditorTexts::gotIt, [] { Settings::SetInt(settingsKey, 1); });
}

void EditorTutorial::Advance() {
    showsTextBox = false;
    Messenger::Dispatch(CAdvanceTutorial{});
}

}  // namespace Corvane
