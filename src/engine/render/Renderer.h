#pragma once

#include "engine/render/Forward.h"
#include "engine/render/Serial.h"
#include "engine/scene/Component.h"

#include <span>

namespace Engine {

// Base of the components that cameras see. One is seen while it is enabled on an active object of a layer in the
// camera's culling mask. A subclass that overrides OnEnable or OnDisable calls the one here too.
class Renderer : public Component {
public:
    // Every renderer that is switched on, in no particular order.
    static std::span<Renderer* const> All();

    // Hands over what there is to draw. Called only for frames that are really drawn, once for each camera.
    virtual void Submit(DrawList& list) = 0;

    // The same for what is drawn over the screen, after the interface.
    virtual void SubmitOverlay(TriangleList& /*overlay*/) {}

    // Among blended things of one draw order, a higher number is drawn on top.
    int sortingOrder = 0;
    Serial serial;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t slot = 0;
};

}  // namespace Engine
