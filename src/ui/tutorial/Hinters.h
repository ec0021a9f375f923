#pragma once

#include "engine/canvas/Canvas.h"
#include "messages/GuidanceMessages.h"
#include "ui/tutorial/HintTarget.h"

namespace Corvane::UI {

// An animated hand on its target. It is put in place when it is shown and whenever the camera moves.
class Hinter : public CanvasComponent {
public:
    Ref<CanvasScaler> canvasScaler;

protected:
    void OnCreate() override;
    template <class Command> void Obey(const Command& command);

private:
    void Hide();
    void Place();

    HintTarget target;
    Vec2 offsett;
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
