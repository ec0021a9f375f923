#pragma once

#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"
#include "messages/Enums.h"

namespace Corvane {

// Base of every screen. It is shown and hidden by the canvas on its object, which itself stays active and listening.
class UIPanel : public Component {
public:
    virtual void Init() {}
    virtual void Show();
    // Its type has just become the current one.
    virtual void Focus() {}
    virtual void Hide();

    bool Visible() const;
    Canvas& CanvasRef() const;

    UIPanelType type = UIPanelType::UNDEFINED;

private:
    mutable Canvas* canvasRef = nullptr;
};

}  // namespace Corvane
