/*
 * Builds two station models from simple solids whose heights are stacked by hand, so changing one
 * part means moving whatever stands on it. AddBushing returns the tip of its insulator, which the
 * models use as a side point or as the start of a lead. Enlarged comes last, when every part and
 * point has been placed in the same measure.
 */
#include "content/models/Walls.h"

namespace Corvane::Content {
namespace {

constexpr float bushingHeight = 0.17f;

// A ribbed insulator standing on a machine; returns its tip.
Vec3 AddBushing(ModelBuilder& body, Vec3 foot) {
    constexpr Color glaze = Paints::porcelain;
    body.Lathe(foot, 5,
               {{0.045f, 0.01f, glaze},
                {0.018f, 0.065f, glaze},
                {0.04f, 0.065f, glaze},
                {0.016f, 0.12f, glaze},
                {0.024f, 0.12f, glaze},
                {0, bushingHeight + 0.01f, Paints::chalk}});
    // The profile's last ring lies 0.01 higher, so a wire that ends here sinks into the cap.
    return foot + Vec3{0, bushingHeight, 0};
}

// Two tails in the wind; the colours are those of no real country.
void AddFlag(ModelBuilder& body, Vec3 foot, float height) {
    body.Beam(foot, foot + Vec3{0, height, 0}, 0.02f, Paints::chalk);
    body.Cone(foot + Vec3{0, height, 0}, 0.022f, 0.04f, 4, Paints::signalYellow);
    constexpr float stripe = 0.06f;
    // Neighbouring sheets share a fold's offsets, so no gap opens between them. With a height of
    // 0.92 the three bands reach from 0.91 down to 0.73 above the foot.
    const Vec3 folds[] = {{0, 0, 0}, {0.09f, -0.012f, 0.03f}, {0.14f, 0, 0.13f}, {0.24f, -0.015f, 0.17f}};
    for (int band = 0; band < 3; ++band) {
        const Vec3 high = foot + Vec3{0, height - 0.01f - stripe * static_cast<float>(band), 0};
        const Vec3 low = high - Vec3{0, stripe, 0};
        for (int fold = 0; fold < 3; ++fold)
            body.Sheet(low + folds[fold], high + folds[fold], high + folds[fold + 1], low + folds[fold + 1],
                       band == 1 ? Paints::signalYellow : Paints::signalBlue);
    }
}

}  // namespace

EntityModel TransformerModel() {
    EntityModel station;
    ModelBuilder& body = station.body;
    constexpr float lid = 0.34f;
    body.Box({0, 0, 0}, {0.58f, 0.04f, 0.58f}, Paints::footing, Paints::concrete);
    body.Box({0, 0.04f, 0}, {0.34f, 0.27f, 0.36f}, Paints::machine);
    body.Box({0, lid - 0.03f, 0}, {0.39f, 0.03f, 0.41f}, Paints::machine.Shaded(1.2f));
    for (const float z : {-0.135f, -0.045f, 0.045f, 0.135f})
        body.Box({0, 0.07f, z}, {0.53f, 0.2f, 0.03f}, Paints::machine.Shaded(0.9f), Paints::steel);
    // The tank's front face is at z = -0.18. The sign stands 0.004 before it and the bolt another
    // 0.004, so that the layers do not flicker through each other.
    body.Triangle({-0.095f, 0.1f, -0.184f}, {0, 0.27f, -0.184f}, {0.095f, 0.1f, -0.184f}, Paints::signalYellow);
    body.Triangle({-0.025f, 0.16f, -0.188f}, {0.012f, 0.225f, -0.188f}, {0.008f, 0.16f, -0.188f}, Paints::ink);
    body.Triangle({-0.008f, 0.175f, -0.188f}, {0.025f, 0.175f, -0.188f}, {-0.012f, 0.11f, -0.188f}, Paints::ink);
    for (const float turn : {0.25f, 0.f, 0.75f, 0.5f})
        station.sidePoints.push_back(AddBushing(body, OnCircle(turn, 0.125f, lid)));
    station.iconHeight = 0.75f;
    return station.Enlarged(1.25f);
}

EntityModel InterconnectorModel() {
    EntityModel station;
    ModelBuilder& body = station.body;
    body.Box({0, 0, 0}, {0.72f, 0.04f, 0.72f}, Paints::footing, Paints::concrete);
    Walls hall(station, {0.02f, 0.04f, 0.13f}, {0.58f, 0.34f, 0.36f}, Paints::chalk);
    hall.AddDoor(Walls::East, 0, 0.18f, 0.2f, Paints::signalBlue);
    body.Box({0.02f, 0.29f, 0.13f}, {0.59f, 0.04f, 0.37f}, Paints::signalYellow);
    body.Prism({0.02f, 0.38f, 0.13f}, {0.58f, 0.09f, 0.36f}, Paints::signalBlue, Paints::chalk);
    for (const float x : {-0.17f, 0.02f, 0.21f}) {
        body.Cylinder({x, 0.04f, -0.22f}, 0.07f, 0.14f, 6, Paints::machine);
        // Each lead runs from a bushing's tip to z = -0.05, which is the hall's front wall: 0.13 -
        // 0.36 / 2.
        body.Beam(AddBushing(body, {x, 0.18f, -0.22f}), {x, 0.31f, -0.05f}, 0.018f, Paints::ink, 3);
    }
    AddFlag(body, {-0.3f, 0.04f, -0.1f}, 0.92f);
    // One point for each side, in the order +z, +x, -z, -x. The third is the tip of the middle
    // bushing, 0.18 + 0.17 = 0.35, and must move with it.
    station.sidePoints = {{0, 0.4f, 0.3f}, {0.31f, 0.42f, 0.1f}, {0.02f, 0.35f, -0.22f}, {-0.27f, 0.42f, 0.1f}};
    station.iconHeight = 1.05f;
    return station.Enlarged(1.15f);
}

}  // namespace Corvane::Content
