/*
 * Assembles three power plants, each as an EntityModel with a body and the points that go with it.
 * The dam is laid out in its own coordinates, which OnDam bends into a curve, so whatever touches
 * it should be placed through that function. The wind plant keeps its turning parts in a separate
 * rotor, built around the origin, and records in the hub where they belong. The solar plant
 * repeats one table, tilted, in rows and on the roof of its hut.
 */
#include "content/models/Nature.h"
#include "content/models/Walls.h"

namespace Corvane::Content {
namespace {

constexpr float damHeight = 0.58f;
constexpr float reservoirLevel = damHeight - 0.04f;
constexpr float damCrest = 0.08f;
constexpr float damToe = 0.3f;
constexpr int damBlocks = 5;
constexpr int spillways = 3;
// One more joint than there are blocks, rising from west to east. The first three blocks, which
// spill, are equally wide at 0.42.
constexpr float damJoints[damBlocks + 1] = {-1, -0.58f, -0.16f, 0.26f, 0.63f, 1};

// The wall bows into the reservoir; `across` runs from -1 at its west end to 1 at its east end.
Vec3 OnDam(float across, float forward, float height) {
    // Forward means towards -Z, so the reservoir has negative values. The middle of the wall lies
    // at z 0.12 and its ends at 0.04.
    return {across * 0.42f, height, 0.12f - 0.08f * across * across - forward};
}

void AddDamBlock(ModelBuilder& body, int block) {
    const float west = damJoints[block], east = damJoints[block + 1];
    const auto strip = [&](float nearForward, float nearHeight, float farForward, float farHeight, Color color) {
        body.Quad(OnDam(west, nearForward, nearHeight), OnDam(west, farForward, farHeight),
                  OnDam(east, farForward, farHeight), OnDam(east, nearForward, nearHeight), color);
    };
    const bool spills = block < spillways;
    // The strips follow the section from the toe over the crest to the far bank, and up to the
    // crest each starts where the last one ended. A changed height must be changed in both
    // neighbours.
    strip(damToe, 0, damToe - 0.08f, 0.12f, spills ? Paints::foam : Paints::concrete);
    strip(damToe - 0.08f, 0.12f, damCrest, damHeight - 0.07f, spills ? Paints::water : Paints::concrete);
    strip(damCrest, damHeight - 0.07f, damCrest, damHeight, Paints::chalk);
    strip(damCrest, damHeight, 0, damHeight, Paints::chalk);
    strip(0, reservoirLevel, -0.33f, reservoirLevel, Paints::water);
    strip(-0.33f, reservoirLevel, -0.35f, damHeight, Paints::rock);
    strip(-0.35f, damHeight, -0.42f, 0, Paints::rock);
}

void AddDam(ModelBuilder& body, Dice& dice) {
    for (int block = 0; block < damBlocks; ++block) AddDamBlock(body, block);
    // A pier covers the east joint of each spilling block; the west end of the first is covered by
    // the tower below.
    for (int pier = 1; pier <= spillways; ++pier)
        body.Beam(OnDam(damJoints[pier], damToe - 0.02f, 0), OnDam(damJoints[pier], damCrest, damHeight - 0.02f), 0.04f,
                  Paints::chalk, 3);
    for (const float end : {-1.f, 1.f}) {
        body.Lathe(OnDam(end, 0.06f, 0), 6,
                   {{0.14f, 0, Paints::concrete},
                    {0.075f, damHeight, Paints::concrete},
                    {0.075f, damHeight + 0.1f, Paints::chalk},
                    {0.11f, damHeight + 0.1f, Paints::chalk},
                    {0, damHeight + 0.22f, Paints::signalBlue}});
        AddLump(body, dice, {end * 0.42f, 0, 0.24f}, 0.19f, damHeight + 0.16f, Paints::rock,
                Paints::rock.Shaded(1.15f));
    }
}

// The ground in front stays bare, for the tile that shows whether the frequency is right.
void AddFoam(ModelBuilder& body, Dice& dice) {
    // These are the middles of the spilling blocks: the first runs from -1 to -0.58, and -0.79 *
    // 0.42 is about -0.33.
    for (const float x : {-0.33f, -0.16f, 0.02f})
        AddLump(body, dice, {x, 0.01f, -0.2f}, 0.085f, 0.08f, Paints::foam, Paints::snow);
}

ModelBuilder TurbineBlade() {
    constexpr float length = 0.52f;
    // The blade grows upwards from the origin, so a roll alone swings it into its place around the
    // hub.
    const Vec3 rootLeft{-0.015f, 0, 0}, rootRight{0.015f, 0, 0};
    const Vec3 wideLeft{-0.025f, 0.13f, -0.008f}, wideRight{0.06f, 0.13f, 0.008f};
    const Vec3 bandLeft{-0.016f, 0.42f, 0}, bandRight{0.026f, 0.42f, 0};
    ModelBuilder blade;
    blade.Sheet(rootLeft, wideLeft, wideRight, rootRight, Paints::chalk);
    blade.Sheet(wideLeft, bandLeft, bandRight, wideRight, Paints::chalk);
    blade.Sheet(bandLeft, {-0.01f, length, 0}, {0.01f, length, 0}, bandRight, Paints::barnRed);
    return blade;
}

// A table of two by three modules, lying flat.
ModelBuilder SolarTable() {
    ModelBuilder table;
    table.Box({0, 0, 0}, {0.86f, 0.025f, 0.58f}, Paints::steel);
    for (const float x : {-0.275f, 0.f, 0.275f}) {
        for (const float z : {-0.137f, 0.137f}) {
            // Lies 0.004 above the steel, whose top is at 0.025, so the modules are not hidden by
            // it.
            const Vec3 middle{x, 0.029f, z};
            table.Quad(middle + Vec3{-0.128f, 0, -0.128f}, middle + Vec3{-0.128f, 0, 0.128f},
                       middle + Vec3{0.128f, 0, 0.128f}, middle + Vec3{0.128f, 0, -0.128f},
                       Paints::panel.Shaded(1.05f + 0.5f * z - 0.3f * x));
        }
    }
    return table;
}

}  // namespace

EntityModel HydroPlantModel() {
    EntityModel plant;
    ModelBuilder& body = plant.body;
    // A fixed seed makes the plant look the same each time. The dam draws first, so a change to
    // its draws also reshapes the foam.
    Dice dice(17);
    AddDam(body, dice);
    AddFoam(body, dice);
    constexpr Vec3 hallFoot{0.26f, 0, -0.2f};
    Walls hall(plant, hallFoot, {0.28f, 0.24f, 0.3f}, Paints::barnRed);
    body.Prism(hallFoot + Vec3{0, 0.24f, 0}, {0.28f, 0.1f, 0.3f}, Paints::signalBlue, Paints::barnRed);
    for (const auto side : {Walls::South, Walls::East})
        for (const float along : {-0.065f, 0.065f}) hall.AddWindow(side, along, 0.11f, 0.07f, 0.13f);

    const Vec3 gantryTop = OnDam(0, damCrest / 2, damHeight + 0.2f);
    for (const float across : {-0.2f, 0.2f})
        body.Beam(OnDam(across, damCrest / 2, damHeight), gantryTop, 0.026f, Paints::steel, 3);
    // Starts 0.02 below the point where the two beams meet, and so covers their open ends.
    body.Cone(gantryTop - Vec3{0, 0.02f, 0}, 0.035f, 0.07f, 4, Paints::porcelain);
    // All four sides share the top of the gantry.
    plant.sidePoints.assign(4, gantryTop);
    // Across -0.37 is the middle of the three spillways, which run from -1 to 0.26.
    plant.waterfall = {OnDam(-0.37f, 0.15f, damHeight - 0.08f), OnDam(-0.37f, damToe + 0.05f, 0.08f), 0.46f};
    plant.iconHeight = 1.05f;
    return plant;
}

EntityModel WindPlantModel() {
    EntityModel plant;
    constexpr float hubHeight = 1.08f, intoTheWind = -25;
    plant.body.Cylinder({0, 0, 0}, 0.17f, 0.04f, 8, Paints::concrete);
    plant.body.Lathe(
        {0, 0, 0}, 8,
        {{0.07f, 0.04f, Paints::chalk}, {0.064f, 0.2f, Color::Hex(0x6FB08A)}, {0.035f, hubHeight, Paints::chalk}});
    Walls kiosk(plant, {0.2f, 0, -0.12f}, {0.17f, 0.15f, 0.17f}, Paints::machine);
    plant.body.Box({0.2f, 0.15f, -0.12f}, {0.2f, 0.02f, 0.2f}, Paints::chalk);
    for (const auto side : {Walls::South, Walls::East}) kiosk.AddWindow(side, 0, 0.08f, 0.08f, 0.06f);

    ModelBuilder nacelle;
    nacelle.Box({0, -0.05f, 0.03f}, {0.1f, 0.1f, 0.24f}, Paints::chalk, Paints::barnRed);
    // Shared by the nacelle and the hub, so both turn together and the rotor stays in front.
    const Placement head{.position = {0, hubHeight, 0}, .yaw = intoTheWind};
    plant.body.Add(nacelle, head);
    // The nacelle's front is at -0.09, which puts the hub 0.03 ahead of it.
    plant.hub = {.position = head.Apply({0, 0, -0.12f}), .yaw = intoTheWind};

    ModelBuilder spinner;
    spinner.Lathe({0, -0.03f, 0}, 6,
                  {{0.05f, 0, Paints::steel}, {0.045f, 0.06f, Paints::steel}, {0, 0.11f, Paints::steel}});
    // The pitch points the spinner's tip towards -Z. Its wide end then reaches back 0.03, just to
    // the nacelle.
    plant.rotor.Add(spinner, {.pitch = -90});
    for (const float roll : {15.f, 135.f, 255.f}) plant.rotor.Add(TurbineBlade(), {.roll = roll});
    plant.SetSidePoints(0.05f, 0.05f, 0.48f);
    plant.iconHeight = 1.5f;
    return plant.Enlarged(1.28f);
}

EntityModel SolarPlantModel() {
    EntityModel plant;
    const ModelBuilder table = SolarTable();
    for (const float z : {1.f, 2.f, 3.f}) {
        for (const float x : {-0.94f, 0.f, 0.94f}) {
            // The negative pitch lifts the +Z edge, so the modules face south.
            plant.body.Add(table, {.position = {x, 0.2f, z}, .pitch = -24});
            // At 0.12 behind the middle the tilted table has risen by about 0.05, so legs of 0.25
            // just reach its underside.
            for (const float leg : {-0.36f, 0.36f})
                plant.body.Beam({x + leg, 0, z + 0.12f}, {x + leg, 0.25f, z + 0.12f}, 0.035f, Paints::slate, 3);
        }
    }
    plant.body.Box({0, 0, 1.6f}, {0.07f, 0.025f, 2.9f}, Paints::concrete);
    Walls hut(plant, {0, 0, 0}, {0.46f, 0.3f, 0.38f}, Paints::chalk);
    plant.body.Box({0, 0.3f, 0}, {0.52f, 0.035f, 0.44f}, Paints::signalYellow);
    // At this scale the front edge dips about 0.053, to 0.337, and so just clears the roof, whose
    // top is at 0.335.
    plant.body.Add(table, {.position = {0, 0.39f, 0}, .scale = 0.45f, .pitch = -24});
    hut.AddDoor(Walls::South, 0.12f, 0.09f, 0.18f, Paints::slate);
    hut.AddWindow(Walls::South, -0.08f, 0.16f, 0.16f, 0.1f);
    for (const auto side : {Walls::East, Walls::West}) hut.AddWindow(side, 0, 0.16f, 0.22f, 0.1f);
    plant.SetSidePoints(0.25f, 0.21f, 0.33f);
    plant.iconHeight = 0.8f;
    return plant;
}

}  // namespace Corvane::Content
