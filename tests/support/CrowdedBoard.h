#pragma once

#include "support/TestLevel.h"

namespace Corvane::Testing {

// The editor's land filled with long lines of 16 entities each: a plant, towers of one size, and a house.
inline TestLevel CrowdedBoard(int entityCount) {
    using namespace EntityTypes;
    constexpr int lineLength = 16;
    constexpr EntityType towers[] = {LargeTower, MediumTower, SmallTower};
    constexpr EntityType houses[] = {LargeHouse, MediumHouse, SmallHouse};
    TestLevel board;
    for (int line = 0; line < entityCount / lineLength; ++line) {
        const Point plant{0, 2 * line + 1}, house{lineLength - 1, plant.y};
        board.Plant(plant, 20).House(house, 20, houses[line % 3]).Line(plant, house, towers[line % 3]);
    }
    return board;
}

}  // namespace Corvane::Testing
