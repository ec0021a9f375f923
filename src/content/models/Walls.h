#pragma once

#include "content/models/EntityModel.h"

namespace Corvane::Content {

// The four walls of a building, on which doors and windows are hung. The camera sees the south and east walls of
// a building that has not been turned.
class Walls {
public:
    enum Side { South, East, North, West };

    // Adds the walls to the model.
    Walls(EntityModel& model, Vec3 foot, Vec3 size, Color color);

    // `along` runs from the middle of the wall to the right, seen from outside; `height` is the pane's middle.
    void AddWindow(Side side, float along, float height, float width, float paneHeight);
    void AddDoor(Side side, float along, float width, float height, Color color);

private:
    Placement On(Side side, float along, float height, float standOff) const;
    void AddPanel(const Placement& place, float width, float height, Color color);

    EntityModel& model;
    Vec3 foot;
    Vec3 size;
};

}  // namespace Corvane::Content
