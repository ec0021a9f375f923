/*
 * Shrinks a wanted size by one factor for both axes: 1600x900 in a room of 800x800 gives 800x450.
 */
#include "engine/host/desktop/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace Engine {

glm::ivec2 FitWindow(glm::ivec2 wanted, glm::ivec2 room) {
    if (room.x <= 0 || room.y <= 0) return wanted;
    const double scale = std::min({1.0, double(room.x) / wanted.x, double(room.y) / wanted.y});
    const glm::ivec2 fitted{int(std::floor(wanted.x * scale)), int(std::floor(wanted.y * scale))};
    // In a tiny room the smallest size wins.
    return glm::max(fitted, smallestWindow);
}

}  // namespace Engine
