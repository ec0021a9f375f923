#pragma once

#include "engine/math/Shapes.h"
#include "messages/Forward.h"

namespace Corvane {

// Finds a speech bubble a place on the screen where no shown part of the HUD covers it. Everything is in canvas
// units, with the screen's lower left corner at 0 0.
class BubbleRoom {
public:
    struct Spot {
        float middle;  // Of the bubble's width.
        float hidden;  // The bubble's area that the HUD or the screen's edges would take.
    };

    // `scale` converts screen pixels into canvas units.
    explicit BubbleRoom(float scale);

    // The place for a bubble of that size with its lower edge at `bottom`, whose middle stays within `reach` of
    // `wanted`: the nearest one at which nothing is hidden, or else the one that hides least.
    Spot Find(float bottom, Vec2 size, float wanted, float reach) const;

private:
    float Hidden(const Rect& bubble) const;
    template <class Visit> void ForEachPart(Visit visit) const;

    float scale;
    Rect screen;
};

}  // namespace Corvane
