/*
 * Places doors and windows on a box by working out a spot and a turn for each wall. Everything
 * hung on a wall is a flat quad, lifted off it in steps of layerGap so that frame and filling do
 * not flicker through each other.
 */
#include "content/models/Walls.h"

namespace Corvane::Content {
namespace {

constexpr float layerGap = 0.003f;
constexpr float frameWidth = 0.024f;

}  // namespace

Walls::Walls(EntityModel& model, Vec3 foot, Vec3 size, Color color) : model(model), foot(foot), size(size) {
    model.body.Box(foot, size, color);
}

void Walls::AddWindow(Side side, float along, float height, float width, float paneHeight) {
    AddPanel(On(side, along, height, layerGap), width + frameWidth, paneHeight + frameWidth, Paints::chalk);
    // The frame goes into the body, but the pane is only recorded in `windows`.
    model.windows.push_back({On(side, along, height, 2 * layerGap), width, paneHeight});
}

void Walls::AddDoor(Side side, float along, float width, float height, Color color) {
    AddPanel(On(side, along, height / 2, layerGap), width + frameWidth, height + frameWidth, Paints::chalk);
    AddPanel(On(side, along, height / 2, 2 * layerGap), width, height, color);
}

Placement Walls::On(Side side, float along, float height, float standOff) const {
    const float depth = (side == South || side == North ? size.z : size.x) / 2 + standOff;
    // The yaw follows from the order of Side: South 0, East -90, North -180, West -270. Apply
    // needs the foot as position here, before the next line replaces it.
    Placement place{.position = foot, .yaw = -90.f * static_cast<float>(side)};
    place.position = place.Apply({along, height, -depth});
    return place;
}

void Walls::AddPanel(const Placement& place, float width, float height, Color color) {
    const float x = width / 2, y = height / 2;
    model.body.Quad(place.Apply({-x, -y, 0}), place.Apply({-x, y, 0}), place.Apply({x, y, 0}), place.Apply({x, -y, 0}),
                    color);
}

}  // namespace Corvane::Content
