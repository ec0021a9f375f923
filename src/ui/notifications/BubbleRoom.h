#pragma once

#include "engine/math/Shapes.h"
#include "messages/Forward.h"

#include <array>
#include <span>

namespace Corvane {

// Finds a speech bubble a place on the screen where no shown part of the HUD covers it, and where it covers none of
// the build buttons that lie around the selected entity. Everything is in canvas units, with the screen's lower left
// corner at 0 0.
class BubbleRoom {
public:
    struct Spot {
        float middle;  // Of the bubble's width.
        float bottom;  // Its lower edge.
        float hidden;  // The bubble's area that the HUD, the build buttons or the screen's edges would take.
    };

    // The corners of a build button's face in the world.
    using Face = std::array<Vec3, 4>;

    // `scale` converts screen pixels into canvas units; `buildButtons` are the faces of those that the board shows.
    // Where they and the HUD's parts stand is taken once, here: working it out is the costly part, and a bubble weighs
    // many places against each of them.
    BubbleRoom(float scale, std::span<const Face> buildButtons);

    // The place for a bubble of that size with its lower edge at `bottom`, whose middle stays within `reach` of
    // `wanted`: the nearest one at which nothing is hidden, or else the one that hides least.
    Spot Find(float bottom, Vec2 size, float wanted, float reach) const;
    // The same for a bubble that hangs with its upper edge at `top`, or lower, past what stands under it there, by no
    // more than `drop`: the highest place at which the least is hidden.
    Spot FindBelow(float top, Vec2 size, float wanted, float reach, float drop) const;

private:
    // The HUD has about a dozen parts to keep clear of, and a selection a dozen buttons at most; a frame allocates
    // nothing for them.
    static constexpr std::size_t mostParts = 48;

    void Add(const Rect& part);
    float Hidden(const Rect& bubble, std::span<const Rect> near) const;
    std::span<const Rect> Parts() const { return {parts.data(), partCount}; }

    Rect screen;
    std::array<Rect, mostParts> parts{};
    std::size_t partCount = 0;
};

}  // namespace Corvane
