#pragma once

#include "engine/canvas/Graphic.h"
#include "messages/Forward.h"

namespace Corvane {

// Takes some graphics through a list of colours, round and round, whether the game is paused or not.
class ColorFlashing : public Component {
public:
    std::vector<Ref<Graphic>> colorObjects;
    std::vector<Color> colors;
    float time = 0.5f;  // Seconds for each colour.

private:
    void OnUpdate() override;

    std::size_t state = 0;
    float untilNext = 0;
};

}  // namespace Corvane
