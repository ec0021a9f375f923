#pragma once

#include "engine/scene/Owner.h"
#include "framework/Point.h"
#include "presentation/power/FlatShape.h"

#include <optional>

namespace Corvane {

// A glowing dot that runs along one link of a tower, the way the power flows and the faster the more of it there is.
class Pulse {
public:
    Pulse(std::string name, SceneObject& root);

    // The tower must hold the resistor of the link on that side.
    void Spawn(CableBehaviour& cable, int side);
    void Free();
    void Update(float frameTime);

    // The coordinate of the link that it runs on; none while it is free.
    const std::optional<Point>& Link() const { return link; }

    // The solver's flow in an element in coarse steps, rounded away from zero; (0, 0) for next to no current.
    static Point GetVelocity(const CircuitElement& element);

private:
    void Advance(Point velocity, float frameTime);
    void Paint();

    SceneObject& parent;
    FlatShape dot;
    std::optional<Point> link;
    Ref<CableBehaviour> tower;
    std::shared_ptr<CircuitElement> element;
    Vec3 dir;
    float progress = 0;
    std::optional<float> paintedTension;
};

}  // namespace Corvane
