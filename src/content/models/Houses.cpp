/*
 * Puts three buildings together out of simple solids, in units that are enlarged at the end. A
 * Walls object is tied to the model it is given, and doors and windows go through it, while roofs
 * and trimmings go straight into the body. Side points and icon height are set before the call to
 * Enlarged, because its result is what the caller gets.
 */
#include "content/models/Walls.h"

namespace Corvane::Content {
namespace {

constexpr float plinth = 0.03f;

void AddChimney(ModelBuilder& body, Vec3 foot, float height) {
    body.Box(foot, {0.07f, height, 0.07f}, Paints::chalk, Paints::ink);
}

}  // namespace

EntityModel CottageModel() {
    EntityModel house;
    constexpr float width = 0.5f, depth = 0.38f, height = 0.27f;
    house.body.Box({0, 0, 0}, {width + 0.03f, plinth, depth + 0.03f}, Paints::footing);
    Walls walls(house, {0, plinth, 0}, {width, height, depth}, Paints::barnRed);
    house.body.Prism({0, plinth + height, 0}, {width, 0.19f, depth}, Paints::slate, Paints::barnRed);
    // The foot is sunk into the roof. The chimney reaches out to z 0.065, where the slope has come
    // down to 0.3 + 0.19 - 0.065 = 0.425, so a foot at 0.42 leaves no gap.
    AddChimney(house.body, {-0.12f, 0.42f, 0.03f}, 0.16f);
    walls.AddDoor(Walls::South, 0, 0.075f, 0.17f, Paints::timber);
    for (const float hand : {-1.f, 1.f}) {
        for (const auto side : {Walls::South, Walls::North}) walls.AddWindow(side, hand * 0.155f, 0.12f, 0.1f, 0.11f);
        for (const auto side : {Walls::East, Walls::West}) walls.AddWindow(side, hand * 0.085f, 0.13f, 0.1f, 0.12f);
    }
    house.SetSidePoints(width / 2, depth / 2, 0.33f);
    house.iconHeight = 0.75f;
    return house.Enlarged(1.28f);
}

EntityModel TownHouseModel() {
    EntityModel house;
    constexpr float width = 0.46f, depth = 0.52f, height = 0.48f;
    house.body.Box({0, 0, 0}, {width + 0.03f, plinth, depth + 0.03f}, Paints::footing);
    Walls walls(house, {0, plinth, 0}, {width, height, depth}, Paints::apricot);
    ModelBuilder roof;
    // Prism runs its ridge along X, so width and depth are swapped here, and the yaw of 90 then
    // lays the ridge along Z with a gable to the south.
    roof.Prism({0, 0, 0}, {depth, 0.22f, width}, Paints::tile, Paints::apricot);
    house.body.Add(roof, {.position = {0, plinth + height, 0}, .yaw = 90});
    AddChimney(house.body, {0.09f, 0.6f, 0.13f}, 0.2f);
    walls.AddDoor(Walls::South, 0.11f, 0.09f, 0.17f, Paints::slate);
    house.body.Box({0.11f, 0.215f, -depth / 2 - 0.035f}, {0.16f, 0.02f, 0.07f}, Paints::tile);
    for (const float floor : {0.12f, 0.33f}) {
        for (const float along : {-0.11f, 0.11f}) {
            for (const auto side : {Walls::South, Walls::North, Walls::East, Walls::West}) {
                // The door already stands at 0.11 on the south wall, so the ground floor window
                // there is left out.
                const bool isDoorway = side == Walls::South && along > 0 && floor < 0.2f;
                if (!isDoorway) walls.AddWindow(side, along, floor, 0.115f, 0.115f);
            }
        }
    }
    // Higher than the 0.48 of the walls, so this one sits in the gable.
    walls.AddWindow(Walls::South, 0, 0.54f, 0.075f, 0.075f);
    house.SetSidePoints(width / 2, depth / 2, 0.5f);
    house.iconHeight = 0.95f;
    return house.Enlarged(1.22f);
}

EntityModel ApartmentBlockModel() {
    EntityModel house;
    constexpr float side = 0.52f, groundFloor = 0.17f, storey = 0.19f, roof = groundFloor + 4 * storey;
    Walls entrance(house, {0, 0, 0}, {side, groundFloor, side}, Color::Hex(0x55739A));
    entrance.AddDoor(Walls::South, 0, 0.14f, 0.12f, Paints::ink);
    house.body.Box({0, 0.14f, -side / 2 - 0.04f}, {0.24f, 0.02f, 0.08f}, Paints::barnRed);
    Walls walls(house, {0, groundFloor, 0}, {side, 4 * storey, side}, Color::Hex(0x86A9CC));
    for (int floor = 0; floor < 4; ++floor) {
        // With a storey of 0.19 the rows come at 0.095, 0.285, 0.475 and 0.665.
        const float middle = (static_cast<float>(floor) + 0.5f) * storey;
        for (const float along : {-0.12f, 0.12f})
            for (const auto wall : {Walls::South, Walls::East}) walls.AddWindow(wall, along, middle, 0.15f, 0.1f);
        walls.AddWindow(floor % 2 == 0 ? Walls::North : Walls::West, 0, middle, 0.38f, 0.1f);
    }
    house.body.Box({0, roof, 0}, {side + 0.04f, 0.035f, side + 0.04f}, Paints::chalk);
    // Its top is 0.003 above that of the wider slab, so the two do not flicker through each other,
    // and a pale rim 0.04 wide stays in view.
    house.body.Box({0, roof, 0}, {side - 0.04f, 0.038f, side - 0.04f}, Paints::slate);
    house.body.Box({-0.07f, roof, 0}, {0.18f, 0.11f, 0.16f}, Paints::concrete, Paints::barnRed);
    house.body.Cylinder({0.13f, roof, 0.08f}, 0.04f, 0.09f, 6, Paints::steel);
    house.SetSidePoints(side / 2, side / 2, 0.55f);
    house.iconHeight = 1.2f;
    return house.Enlarged(1.18f);
}

}  // namespace Corvane::Content
