/*
 * Builds small pieces of scenery from the shapes of ModelBuilder and returns each as a fresh
 * builder, with no state shared between them. Parts that need turning or repeating are first made
 * in a builder of their own and then added with a Placement.
 */
#include "content/models/Landmarks.h"

namespace Corvane::Content {

ModelBuilder LighthouseModel() {
    using namespace Paints;
    ModelBuilder tower;
    // Two steps at the same height make a flat ledge, as at 0.17, where the radius drops from 0.27
    // to 0.2. The colour of the first step is never drawn, since no band leads up to it.
    tower.Lathe({0, -0.1f, 0}, 8,
                {{0.3f, 0, footing},
                 {0.27f, 0.17f, footing},
                 {0.2f, 0.17f, concrete},
                 {0.18f, 0.42f, chalk},
                 {0.16f, 0.66f, barnRed},
                 {0.14f, 0.9f, chalk},
                 {0.125f, 1.08f, barnRed},
                 {0.19f, 1.11f, slate},
                 {0.19f, 1.14f, slate},
                 {0.09f, 1.14f, slate},
                 {0.09f, 1.29f, windowLit},
                 {0.14f, 1.29f, barnRed},
                 {0, 1.44f, barnRed}});
    return tower;
}

ModelBuilder SailingBoatModel() {
    using namespace Paints;
    ModelBuilder boat;
    const Vec3 deck[] = {{-0.28f, 0.08f, -0.08f},
                         {-0.28f, 0.08f, 0.08f},
                         {0.08f, 0.08f, 0.12f},
                         {0.36f, 0.11f, 0},
                         {0.08f, 0.08f, -0.12f}};
    const auto waterline = [](Vec3 point) { return Vec3{point.x * 0.82f, -0.03f, point.z * 0.7f}; };
    // The points are listed in the order that makes the deck face upwards, and the remainder by 5
    // joins the last point to the first.
    for (int side = 0; side < 5; ++side) {
        const Vec3 from = deck[side], to = deck[(side + 1) % 5];
        boat.Triangle({0, 0.08f, 0}, from, to, cream);
        boat.Quad(waterline(to), to, from, waterline(from), barnRed);
    }
    boat.Beam({0.06f, 0.08f, 0}, {0.06f, 0.7f, 0}, 0.018f, timber, 3);
    boat.Sheet({0.045f, 0.15f, 0}, {0.045f, 0.68f, 0}, {-0.14f, 0.44f, -0.06f}, {-0.27f, 0.15f, -0.05f}, chalk);
    boat.Sheet({0.08f, 0.14f, -0.04f}, {0.075f, 0.6f, 0}, {0.22f, 0.38f, -0.02f}, {0.34f, 0.13f, 0}, chalk);
    return boat;
}

ModelBuilder BridgeModel(Color deck, Color stone) {
    // The parapet's outer side is at -0.46 - 0.07 = -0.53, so the dark openings lie 0.002 in front
    // of the stone and are not hidden by it.
    constexpr float halfWidth = 0.46f, face = -halfWidth - 0.072f;
    ModelBuilder side;
    side.Box({0, -0.25f, -halfWidth - 0.035f}, {1.1f, 0.3f, 0.07f}, stone, stone.Shaded(1.15f));
    for (const float x : {-0.55f, 0.55f})
        side.Box({x, -0.25f, -halfWidth - 0.035f}, {0.12f, 0.37f, 0.12f}, stone, stone.Shaded(1.15f));
    for (const float x : {-0.2f, 0.2f})
        side.Quad({x - 0.17f, -0.16f, face}, {x - 0.09f, -0.04f, face}, {x + 0.09f, -0.04f, face},
                  {x + 0.17f, -0.16f, face}, Paints::ink);

    ModelBuilder bridge;
    bridge.Box({0, -0.25f, 0}, {1.7f, 0.246f, 1}, stone, deck);
    bridge.Add(side);
    // Half a turn rather than a mirror image, so the facets keep their winding. It fits because
    // the side is symmetrical along X.
    bridge.Add(side, {.yaw = 180});
    return bridge;
}

ModelBuilder SheepModel() {
    ModelBuilder sheep;
    sheep.Box({0, -0.02f, 0}, {0.11f, 0.06f, 0.06f}, Paints::ink);
    ModelBuilder fleece;
    fleece.Lathe({0, -0.1f, 0}, 5,
                 {{0, 0, Paints::chalk},
                  {0.07f, 0.04f, Paints::chalk},
                  {0.07f, 0.15f, Paints::chalk},
                  {0, 0.2f, Paints::chalk}});
    // The fleece is built around its own middle, from -0.1 to 0.1, so the roll lays it along X
    // without shifting it.
    sheep.Add(fleece, {.position = {0, 0.095f, 0}, .roll = 90});
    sheep.Box({0.105f, 0.09f, 0}, {0.07f, 0.055f, 0.05f}, Paints::ink);
    return sheep;
}

}  // namespace Corvane::Content
