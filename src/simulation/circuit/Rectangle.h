#pragma once

#include "framework/Point.h"

#include <string>

namespace Corvane::Sim {

// An upright rectangle on the lattice. Its edges do not belong to it.
struct Rectangle {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    void SetBounds(float newX, float newY, float newWidth, float newHeight);
    bool Contains(float px, float py) const;
    bool Contains(Point point) const;
    bool IntersectsWith(const Rectangle& other) const;

    // The length that two stretches of a line have in common.
    static float Overlap(float a, float aLength, float b, float bLength);
};

// The bounds of a circuit element, with the unit normal of its direction.
struct BoundingBox : Rectangle {
    float dpx1 = 0;
    float dpy1 = 0;

    std::string ToString() const;
};

}  // namespace Corvane::Sim
