#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/math/Color.h"

namespace Engine {

// Base of what is seen on a canvas; an object has one at most. It is painted anew for each frame that is drawn, so its
// plain fields may be changed freely.
class Graphic : public CanvasComponent {
public:
    virtual void Paint(CanvasPainter& painter) = 0;
    // The height is the one that suits the present width.
    virtual float PreferredSize(Axis /*axis*/) { return 0; }

    Color color = Color::White();
    bool raycastTarget = true;  // Whether it takes fingers, however faint it is.
    float touchMargin = 0;      // How far beyond its edges it does.

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
