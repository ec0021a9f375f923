#pragma once

#include "content/kit/Ui.h"
#include "engine/canvas/EventSystem.h"
#include "engine/host/HeadlessRun.h"
#include "engine/platform/Input.h"
#include "ui/input/DesktopPointerModule.h"
#include "ui/input/TouchPointerModule.h"

namespace Corvane {

// An empty screen with the game's event system, and fingers to touch it with. A unit of the canvas is one pixel.
struct TouchScreen {
    explicit TouchScreen(glm::ivec2 size = {1000, 500}) {
        run.host.screenSize = size;
        input.AddComponent<Engine::EventSystem>();
        input.AddComponent<DesktopPointerModule>();
        input.AddComponent<TouchPointerModule>();
        run.Frames();
    }

    static Vec2 Middle(const Content::Ui& element) { return Engine::EventSystem::ScreenPointOf(element.GetRect()); }

    void Press(Vec2 point, int finger = 0) {
        InputQueue::Get().Press(finger, point);
        run.Frames();
    }
    void Move(Vec2 point, int finger = 0) {
        InputQueue::Get().Move(finger, point);
        run.Frames();
    }
    void Release(Vec2 point, int finger = 0) {
        InputQueue::Get().Release(finger, point);
        run.Frames();
    }
    void Tap(Vec2 point) {
        Press(point);
        Release(point);
    }
    // Ten even steps, and the finger stays down.
    void Slide(Vec2 from, Vec2 to) {
        Press(from);
        for (int step = 1; step <= 10; ++step) Move(Lerp(from, to, float(step) / 10));
    }
    void PressKey(Key key) {
        InputQueue::Get().PressKey(key);
        run.Frames();
    }

    HeadlessRun run;
    SceneObject& input = SceneObject::Create("Input");
    Content::Ui screen = Content::Ui::Screen(SceneObject::Create("Root"), "Screen");
};

}  // namespace Corvane
