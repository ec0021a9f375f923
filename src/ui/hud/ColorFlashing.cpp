/*
 * Counts down to the next colour and gives it to all the graphics together.
 */
#include "ui/hud/ColorFlashing.h"

#include "engine/platform/Time.h"

namespace Corvane {

void ColorFlashing::OnUpdate() {
    if (untilNext <= 0 && !colors.empty()) {
        if (state >= colors.size()) state = 0;
        for (Graphic* graphic : colorObjects) {
            if (graphic) graphic->color = colors[state];
        }
        ++state;
        // Adding keeps the pace even: from -0.1, a time of 0.5 leaves 0.4 to wait.
        untilNext += time;
    }
    untilNext -= Time::Delta();
}

}  // namespace Corvane
