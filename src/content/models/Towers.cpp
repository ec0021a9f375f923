/*
 * Builds three power line supports, each with its wires' fixing points in linePoints: one on the
 * wooden pole, two on the mast and three on the pylon. HangWire draws an insulator and records the
 * point under it in one step, so the two cannot drift apart. Points that sit on top of a support
 * are added by hand. The order of the calls is the order of the points.
 */
#include "content/models/EntityModel.h"

#include <array>

namespace Corvane::Content {
namespace {

constexpr float insulatorLength = 0.07f;

// Hangs an insulator from the end of an arm and fixes a wire to its lower end.
void HangWire(EntityModel& tower, Vec3 armTip) {
    // The insulator is turned upwards from the wire to the arm: an arm tip at 0.9 puts the wire at
    // 0.83.
    const Vec3 wire = armTip - Vec3{0, insulatorLength, 0};
    tower.body.Lathe(wire, 4, {{0.026f, 0, Paints::porcelain}, {0.012f, insulatorLength, Paints::porcelain}});
    tower.linePoints.push_back(wire);
}

// The four corners of a pylon's shaft at one height.
std::array<Vec3, 4> Storey(float half, float height) {
    // The corners go round the shaft, so a corner and the one after it always share a face. The
    // pylon's bracing relies on this.
    return {Vec3{-half, height, -half}, {half, height, -half}, {half, height, half}, {-half, height, half}};
}

}  // namespace

EntityModel WoodenPoleModel() {
    EntityModel pole;
    constexpr float height = 0.56f;
    pole.body.Lathe({0, 0, 0}, 6,
                    {{0.07f, 0, Paints::footing}, {0.055f, 0.04f, Paints::footing}, {0, 0.04f, Paints::footing}});
    pole.body.Lathe({0, 0, 0}, 6,
                    {{0.036f, 0, Paints::timber}, {0.026f, height, Paints::timber}, {0, height, Paints::cream}});
    pole.body.Box({0, height - 0.11f, 0}, {0.28f, 0.04f, 0.04f}, Paints::timber, Paints::timber.Shaded(1.2f));
    for (const float hand : {-1.f, 1.f})
        pole.body.Beam({0, height - 0.24f, 0}, {hand * 0.11f, height - 0.1f, 0}, 0.02f, Paints::bark, 3);
    pole.body.Lathe({0, height, 0}, 5,
                    {{0.036f, 0, Paints::chalk}, {0.022f, 0.045f, Paints::chalk}, {0, 0.06f, Paints::chalk}});
    // The wire rests on the insulator's upper ring at 0.605, a little below its tip at 0.62.
    pole.linePoints = {{0, height + 0.045f, 0}};
    pole.iconHeight = 0.8f;
    return pole.Enlarged(1.1f);
}

EntityModel SteelMastModel() {
    EntityModel mast;
    constexpr float arm = 0.76f, reach = 0.2f;
    mast.body.Box({0, 0, 0}, {0.17f, 0.05f, 0.17f}, Paints::footing, Paints::concrete);
    mast.body.Lathe({0, 0, 0}, 6,
                    {{0.058f, 0.05f, Paints::steel},
                     {0.052f, 0.17f, Paints::signalBlue},
                     {0.026f, 0.86f, Paints::steel},
                     {0, 0.93f, Paints::signalBlue}});
    // The arm reaches 0.02 beyond each insulator, and its foot is at `arm`, so the insulators hang
    // from its underside.
    mast.body.Box({0, arm, 0}, {2 * reach + 0.04f, 0.035f, 0.045f}, Paints::steel);
    for (const float hand : {-1.f, 1.f}) {
        mast.body.Beam({0, arm - 0.16f, 0}, {hand * (reach - 0.04f), arm + 0.01f, 0}, 0.022f, Paints::steel, 3);
        HangWire(mast, {hand * reach, arm, 0});
    }
    mast.iconHeight = 1.05f;
    return mast.Enlarged(1.05f);
}

EntityModel LatticePylonModel() {
    EntityModel pylon;
    constexpr float arm = 0.9f, reach = 0.28f, top = 1.12f;
    const std::array storeys = {Storey(0.16f, 0), Storey(0.1f, 0.32f), Storey(0.062f, 0.62f), Storey(0.045f, arm)};
    for (std::size_t corner = 0; corner < 4; ++corner) {
        // Wraps from the last corner to the first, which closes the fourth face.
        const std::size_t next = (corner + 1) % 4;
        pylon.body.Cone(storeys[0][corner], 0.055f, 0.07f, 3, Paints::concrete);
        for (std::size_t level = 1; level < storeys.size(); ++level) {
            const auto &low = storeys[level - 1], &high = storeys[level];
            const Color paint = level == 3 ? Paints::barnRed : Paints::steel;
            pylon.body.Beam(low[corner], high[corner], 0.028f, paint, 3);
            pylon.body.Beam(low[corner], high[next], 0.017f, paint, 2);
            // Only the lowest and widest section gets a second diagonal, which makes a cross on
            // each face; the upper ones have a single diagonal.
            if (level == 1) pylon.body.Beam(low[next], high[corner], 0.017f, paint, 2);
        }
        const Vec3 shoulder = storeys.back()[corner];
        // Corners with positive x run to the right arm tip and the others to the left, so each arm
        // is made of two beams that meet where its insulator hangs.
        pylon.body.Beam(shoulder, {shoulder.x > 0 ? reach : -reach, arm, 0}, 0.026f, Paints::steel, 3);
    }
    pylon.body.Lathe({0, arm, 0}, 4, {{0.075f, 0, Paints::steel}, {0, top - arm, Paints::barnRed}}, 45);
    for (const float hand : {-1.f, 1.f})
        pylon.body.Beam({0, arm + 0.12f, 0}, {hand * reach, arm, 0}, 0.02f, Paints::steel, 3);
    HangWire(pylon, {-reach, arm, 0});
    // Added between the two arms, so the points run left, top, right. A change in the order of
    // these three calls would renumber the wires.
    pylon.linePoints.push_back({0, top - 0.04f, 0});
    HangWire(pylon, {reach, arm, 0});
    pylon.iconHeight = 1.25f;
    return pylon;
}

}  // namespace Corvane::Content
