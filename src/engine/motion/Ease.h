#pragma once

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

// Maps the share of time gone, 0 to 1, to the share of the way covered. The back eases overshoot.
float Eased(Ease ease, float t);

}  // namespace Engine
