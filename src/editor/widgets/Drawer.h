#pragma once

#include "engine/canvas/RectTransform.h"
#include "messages/Forward.h"

namespace Corvane {

// A part of the screen that slides in and out, fading as it goes. It starts closed. Its object stays active, so a drag
// that began on it still ends there after it has closed.
class Drawer : public CanvasComponent {
public:
    // `closedOffset` leads from where it stands when open to where it goes.
    explicit Drawer(Vec2 closedOffset) : offset(closedOffset) {}

    void Open() { Slide(true); }
    void Close() { Slide(false); }
    bool IsOpen() const { return open; }

private:
    void OnCreate() override;
    void Slide(bool opening);

    Vec2 offset;
    Vec2 home;
    CanvasGroup* group = nullptr;
    bool open = false;
};

}  // namespace Corvane
