/*
 * Builds the floating island of the splash and keeps it in front of the camera. The rock, the
 * plants, the sheep and the pylons are baked into one mesh, while the buildings stay separate
 * objects for their rotor and windows. The ground is tilted, but the wire hangs on the untilted
 * title object, so its points are turned by hand first. On each frame the island is shown or put
 * away, moved with the camera and its wire animated.
 */
#include "content/land/Palette.h"
#include "content/map/MapScenery.h"
#include "content/map/PowerLine.h"
#include "content/models/Baking.h"
#include "content/models/Landmarks.h"
#include "content/models/Nature.h"
#include "engine/platform/Time.h"

namespace Corvane::Content {
namespace {

constexpr float islandScale = 1.6f;
constexpr float islandPitch = 24;
constexpr float heightAboveMiddle = 1.2f;

// The wire's points are worked out from these places too, so moving a building or pylon here moves
// its wire along.
constexpr Vec3 turbinePlace{-2.05f, 0, 0.35f};
constexpr std::array pylonPlaces{Vec3{-1.05f, 0, -0.9f}, Vec3{0.55f, 0, -1.25f}};
constexpr Vec3 townHousePlace{1.85f, 0, -0.45f};

// A meadow on a rock that narrows to a point.
void AddRock(ModelBuilder& model, Dice& dice, const Palette& palette) {
    constexpr int sides = 17;
    const std::array<Ring, 6> profile{{{0, 0, palette.ground},
                                       {1, 0, palette.ground},
                                       {1, -0.14f, palette.wild},
                                       {0.92f, -0.62f, palette.cliff},
                                       {0.58f, -1.45f, palette.cliff.Shaded(0.88f)},
                                       {0, -2.2f, palette.rock}}};
    std::array<std::array<Vec3, sides>, profile.size()> loops;
    for (int side = 0; side < sides; ++side) {
        // One reach for all rings of a side, so that the outline of the meadow carries on down the
        // rock.
        const float reach = dice.Between(2.75f, 3.1f);
        for (std::size_t ring = 0; ring < profile.size(); ++ring) {
            // Only the two rings with index 3 and 4 are roughened. The meadow stays level for what
            // stands on it, and the rings of radius 0 stay single points that close the top and
            // the tip.
            const float rough = ring > 2 && profile[ring].radius > 0 ? 0.17f : 0;
            const float radius = reach * profile[ring].radius + dice.Spread(rough);
            const Vec3 point = OnCircle(float(side) / sides, radius, profile[ring].height + dice.Spread(rough));
            loops[ring][side] = point * Vec3{1, 1, 0.72f};
        }
    }
    for (std::size_t ring = 1; ring < profile.size(); ++ring) {
        for (int side = 0; side < sides; ++side) {
            const auto &high = loops[ring - 1], &low = loops[ring];
            const int next = (side + 1) % sides;
            model.Triangle(low[side], high[side], low[next], profile[ring].color);
            // In the first band the upper ring is a single point, so this triangle would have no
            // area. At the tip it is the other one that is flat, and this one makes the face.
            if (ring > 1) model.Triangle(high[side], high[next], low[next], profile[ring].color.Shaded(0.96f));
        }
    }
}

MeshPtr IslandMesh() {
    const Palette& palette = PaletteOf(Climate::Meadow);
    // One run of dice serves everything below, so adding or reordering a thing changes the look of
    // all that come after it.
    Dice dice(5);
    ModelBuilder model;
    AddRock(model, dice, palette);
    AddPeak(model, dice, {0.1f, 0, 0.95f}, 1.1f, 1.85f, {palette.wild, palette.rock, 0.9f});
    AddPeak(model, dice, {-0.95f, 0, 1.2f}, 0.75f, 1.15f, {palette.wild, palette.rock, 0.9f});
    for (const Vec2& at : {Vec2{1.2f, 1.3f}, {1.65f, 0.95f}, {1.05f, 0.55f}, {-1.45f, 0.75f}, {-0.75f, 0.25f}}) {
        AddConifer(model, dice, {at.x, 0, at.y}, dice.Between(0.7f, 1), palette.needles);
    }
    for (const Vec2& at : {Vec2{2.3f, 0.55f}, {-2.35f, -0.55f}, {-1.9f, -1.05f}, {1.4f, -1.5f}}) {
        AddLeafTree(model, dice, {at.x, 0, at.y}, dice.Between(0.5f, 0.7f), palette.leaves[dice.Below(3)]);
    }
    for (const Vec2& at : {Vec2{-0.5f, -1.55f}, {-0.15f, -1.7f}}) {
        model.Add(SheepModel(), {.position = {at.x, 0, at.y}, .yaw = dice.Between(0, 360)});
    }
    for (const Vec3& place : pylonPlaces) model.Add(LatticePylonModel().body, {.position = place, .yaw = 65});
    return Bake(model);
}

}  // namespace

void AddTitleIsland(MapLife& life) {
    SceneObject& title = life.scenery->AddChild("TitleIsland");
    title.SetLocalScale(Vec3{islandScale});
    SceneObject& ground = title.AddChild("Ground");
    ground.SetLocalEulerAngles({-islandPitch, 0, 0});
    LazyMeshRenderer::Attach(ground, IslandMesh);
    AddBuilding(ground, {WindPlantModel, turbinePlace}, life);
    LightUp(AddBuilding(ground, {TownHouseModel, townHousePlace}, life));
    LightUp(AddBuilding(ground, {CottageModel, {0.1f, 0, -0.35f}}, life));

    // The ground is neither moved nor scaled within the title, so its rotation alone brings a
    // place into the title's space. The depth is then replaced by -4, which puts the wire in front
    // of the island.
    const auto seen = [&](Vec3 place, float height) {
        return Vec3{Vec2{ground.LocalRotation() * (place + axisUp * height)}, -4};
    };
    const std::array points{seen(turbinePlace, 0.3f), seen(pylonPlaces[0], 1.05f), seen(pylonPlaces[1], 1.05f),
                            seen(townHousePlace - axisRight * 0.3f, 0.6f)};
    // The listener owns the wire's paths. It has to go on running while the title is put away,
    // since it is also what brings it back.
    life.onFrame.Add(&title, [&life, &title, wire = HangPowerLine(title, points)] {
        title.SetActive(life.camera->Object().LocalPosition().y > 1);
        // A screen is 12 units high, so the island hovers around 13.2, going up and down by 0.1.
        const float height = 2 * MapView::halfHeight + heightAboveMiddle + 0.1f * std::sin(Time::Now() * 1.3f);
        title.SetLocalPosition({life.CameraX(), height, 0});
        wire.Animate();
    });
}

}  // namespace Corvane::Content
