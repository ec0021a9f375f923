#pragma once

#include "engine/canvas/RectTransform.h"
#include "messages/Forward.h"

namespace Corvane {

// Keeps an element of a screen canvas over a point of the world, at its own size whatever the zoom, and never lets it
// leave its parent. It is shown and hidden by the canvas on its object.
class WorldPin : public CanvasComponent {
public:
    void Show(Vec3 worldPoint);
    void Show();
    void Hide();
    bool IsShown() const;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Canvas* canvas = nullptr;
    Vec3 point;
};

}  // namespace Corvane
