#pragma once

#include "content/land/Relief.h"

#include <functional>

namespace Corvane::Content {

// A point on an outline, with the level direction that leads away from the inside.
struct Brink {
    Vec3 point;
    Vec3 outward;
};

// Cuts the part of a relief's lattice on which a layer lies above a level.
struct Contour {
    const Layer& layer;
    float level = 0;
    // Lattice triangles are left out where this layer is positive throughout, being covered by something else.
    const Layer* hiddenBy = nullptr;
    // 2 takes every other node only, for a coarser cut with fewer triangles.
    int stride = 1;
    std::function<void(Vec3 a, Vec3 b, Vec3 c)> onTriangle;
    // Seen from outside, `left` is the left end.
    std::function<void(const Brink& left, const Brink& right)> onEdge = {};

    void Cut(const Relief& relief) const;
};

}  // namespace Corvane::Content
