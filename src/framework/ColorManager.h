#pragma once

#include "engine/math/Color32.h"
#include "engine/scene/Component.h"

namespace Corvane {

// The named colours that gauges, icons and the power overlay share. The boot scene sets them to the theme.
class ColorManager : public Engine::Component {
public:
    using Color32 = Engine::Color32;

    Color32 green{0, 255, 0};
    Color32 red{255, 0, 0};
    Color32 redFlash{255, 0, 0};
    Color32 orange{255, 235, 4};
    Color32 grey{127, 127, 127};
    Color32 blue{0, 255, 255};
    Color32 black{0, 0, 0};  // Also stands for "no frequency".
    Color32 purple{0, 255, 255};
    Color32 realOrange{255, 235, 4};

    // The frequency's colour at its lower limit, at both edges of the balanced band, and at its upper limit.
    Color32 hzMaxUnder{255, 0, 0};
    Color32 hzMinUnder{255, 235, 4};
    Color32 hzMinOver{255, 0, 0};
    Color32 hzMaxOver{255, 235, 4};
};

}  // namespace Corvane
