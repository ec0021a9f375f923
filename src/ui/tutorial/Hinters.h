#pragma once

#include "engine/canvas/Canvas.h"
#include "messages/GuidanceMessages.h"
#include "ui/tutorial/HintTarget.h"

namespace Corvane::UI {

// An animated hand on its target. It is put in place when it is shown, whenever the camera moves, and when the screen
// takes another size.
class Hinter : public CanvasComponent {
public:
    Ref<CanvasScaler> canvasScaler;

protected:
    void OnCreate() override;
    template <class Command> void Obey(const Command& command);

private:
    // After the late updates, by which a resized screen has its new scale and the camera its new framing.
    void OnLayout() override;
    void Hide();
    void Place();

    HintTarget target;
    Vec2 offsett;
    Vec2 placedOnScreen;  // Its size in pixels.
};

// Shows where to tap.
class TappHinter final : public Hinter {
    void OnCreate() override;
};

// Shows a swipe. Its animator turns it round by the boolean "Up".
class SwipeHinter final : public Hinter {
    void OnCreate() override;
};

}  // namespace Corvane::UI
