#pragma once

#include "presentation/power/FlatShape.h"

namespace Corvane {

// A stripe on the ground from a tower towards the sides it is linked on. Those are given as a signature: bit d is set
// for a link in direction d. With no link, or more than two, there is no stripe.
class PowerBand : public FlatShape {
public:
    PowerBand(std::string name, SceneObject& parent, const char* material, Color32 color);

    static int GetNeighbourSignature(const ICircuitEntityBehaviour& entity);

    void SetSignature(int signature);
    void SetWidth(float width);

private:
    MeshPtr half;
    MeshPtr full;
    MeshPtr corner;
};

}  // namespace Corvane
