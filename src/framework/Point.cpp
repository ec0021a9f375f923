/*
 * Gives points their text and JSON forms, and turns footprints between rotations.
 */
#include "framework/Point.h"

#include "framework/json/Json.h"

#include <fmt/core.h>

namespace Corvane {

std::string Point::ToString() const {
    return fmt::format("Point {{x:{}, y:{}}}", x, y);
}

void Describe(PlexaGames::JsonFields& fields, Point& point) {
    fields("x", point.x);
    fields("y", point.y);
}

int Points::Rotate(std::span<Point> tiles, int oldRotation, int newRotation) {
    newRotation = Engine::Clamp(newRotation, 0, 3);
    if (newRotation == oldRotation) return newRotation;
    // Tiles go back to rotation 0 first, then on to the new one. From 1 to 3, (0,-1) takes three
    // turns to (1,0), then three more to (0,1).
    const int turnsBack = oldRotation > 0 ? 4 - oldRotation : 0;
    for (std::size_t i = 1; i < tiles.size(); ++i)
        tiles[i] = Point::Rotate(Point::Rotate(tiles[i], turnsBack), newRotation);
    return newRotation;
}

}  // namespace Corvane
