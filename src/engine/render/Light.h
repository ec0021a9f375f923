#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

// The light in a picture: one sun, and a fill that comes from the sky above and the ground below. With these values
// level ground in the sun shows about its own colour.
struct Lighting {
    Vec3 sunDirection{0.42f, -0.74f, 0.52f};  // The way the light travels.
    Color sunColor{1.0f, 0.94f, 0.82f, 1};
    float sunIntensity = 1;
    Color skyColor{0.62f, 0.69f, 0.82f, 1};
    Color groundColor{0.50f, 0.48f, 0.50f, 1};
    float shadowStrength = 1;  // 0 switches shadows off.
};

// The sun, shining along its object's forward axis, together with the fill light of its sky.
class Light : public Component {
public:
    // The light for a camera with this culling mask: of the enabled lights on a layer it sees, the last switched on.
    // Without any, the default Lighting.
    static Lighting For(LayerMask cullingMask);

    Color color = Lighting{}.sunColor;
    float intensity = Lighting{}.sunIntensity;
    Color skyColor = Lighting{}.skyColor;
    Color groundColor = Lighting{}.groundColor;
    float shadowStrength = Lighting{}.shadowStrength;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
