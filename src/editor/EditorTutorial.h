#pragma once

#include "engine/scene/Owner.h"
#include "framework/Point.h"
#include "messages/Forward.h"

namespace Corvane {

// The editor's first-use texts: a welcome, then how to drag, how to lift and how to play-test, each shown when the
// player has done the one before. The settings get a text of their own.
class EditorTutorial {
public:
    static constexpr const char* basicsKey = "LevelEditorTutorial1";
    static constexpr const char* settingsKey = "LevelEditorTutorial2";

    void OnOpen(ModuleRefs& registry);
    void OnBeginDrag();
    void OnLift();
    void OnDrop(Point cell);
    // Takes an open text box away, so that it does not point at things that are gone.
    void OnClose();
    void OnOpenSettings();

private:
    enum class Lesson { None, Drag, Lift, Play };

    void PointAtToolbar();
    void Advance();

    ModuleRefs* modules = nullptr;
    Lesson lesson = Lesson::None;
    bool showsTextBox = false;
};

// A dialog with one button, over a dimmed screen.
void ShowEditorNotice(int messageId, int buttonId, std::function<void()> onOk = {});

}  // namespace Corvane
