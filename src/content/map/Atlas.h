#pragma once

#include "content/land/LandMap.h"
#include "content/models/EntityModel.h"

#include <array>

namespace Corvane::Content {

// The level map as its four pictures in assets/Map describe it; docs/map.md has the signs. Places are on the ground:
// X runs east along the strip, Z away from the player, and the sea lies at height 0.
struct Atlas {
    static constexpr float worldWidth = 42;
    static constexpr float horizon = 6.8f;

    using Model = EntityModel (*)();

    struct Island {
        LandMap land;
        Vec3 origin;
    };

    // A place on the power line.
    struct Stop {
        enum class Kind { Level, Gate, End };

        Kind kind;
        Vec3 place;
        std::vector<Vec3> poles;  // On the way to the next stop.
    };

    struct Building {
        Model model;
        Vec3 place;
    };

    static Atlas Load();

    std::vector<Island> islands;
    std::vector<Stop> stops;  // From west to east.
    std::vector<Building> buildings;
};

// How the four worlds are called and lit.
struct WorldLook {
    std::string_view picture;
    int nameText;
    Color skyTop;
    Color skyBottom;
    Atlas::Model tower;
};

const std::array<WorldLook, 4>& WorldLooks();
const WorldLook& WorldAt(float x);

// The file names of the levels, in the order of their nodes.
std::vector<std::string> CampaignLevels();

// The map's camera looks straight ahead, so it is the ground that is tilted towards it.
namespace MapView {

inline constexpr float halfHeight = 6;
inline constexpr float pitch = 38;
inline constexpr float groundLift = -1.55f;

// From the back to the front.
inline constexpr float skyDepth = 20;
inline constexpr float wireDepth = -11;
inline constexpr float markerDepth = -12;

// Where a place on the ground is seen, moved to that depth.
Vec3 Project(Vec3 place, float depth);

}  // namespace MapView
}  // namespace Corvane::Content
