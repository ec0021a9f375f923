/*
 * Keeps a run's enabled lights in the order they were switched on, and gives a camera the latest
 * one on a layer it sees.
 */
#include "engine/render/Light.h"

#include "engine/scene/PerRun.h"

namespace Engine {
namespace {

std::vector<const Light*>& Lights() {
    return PerRun<std::vector<const Light*>>();
}

}  // namespace

Lighting Light::For(LayerMask cullingMask) {
    for (auto entry = Lights().rbegin(); entry != Lights().rend(); ++entry) {
        const Light& light = **entry;
        if (!(cullingMask & LayerBit(light.Object().layer))) continue;
        return {light.Object().Forward(), light.color,       light.intensity,
                light.skyColor,           light.groundColor, light.shadowStrength};
    }
    return {};
}

void Light::OnEnable() {
    Lights().push_back(this);
}
void Light::OnDisable() {
    // The list holds bare pointers, so a light must leave it before it is destroyed.
    std::erase(Lights(), this);
}

}  // namespace Engine
