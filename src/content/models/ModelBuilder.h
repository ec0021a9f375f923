#pragma once

#include "content/models/Paints.h"
#include "engine/math/Vector.h"

#include <initializer_list>
#include <vector>

namespace Corvane::Content {

using Engine::Lerp;
using Engine::Vec3;

// One flat triangle; its corners run clockwise seen from the outside.
struct Facet {
    Vec3 corners[3];
    Color colors[3];

    Vec3 Normal() const;
    Vec3 Centre() const { return (corners[0] + corners[1] + corners[2]) / 3.f; }
};

// Where a part goes: scaled, then rolled about Z, pitched about X and turned about Y (degrees), then moved.
struct Placement {
    Vec3 position{0, 0, 0};
    float yaw = 0;
    float scale = 1;
    float pitch = 0;
    float roll = 0;

    Vec3 Apply(Vec3 point) const;
};

// One step of a turned profile; the colour is that of the band leading up to it.
struct Ring {
    float radius;
    float height;
    Color color;
};

// The kit that every model is put together from. Solids stand on the point given as their foot, and have no
// underside unless said, because the camera always looks from above.
class ModelBuilder {
public:
    void Add(const Facet& facet) { facets.push_back(facet); }
    void Add(const ModelBuilder& part, const Placement& placement = {});

    void Triangle(Vec3 a, Vec3 b, Vec3 c, Color color);
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);
    // A quad seen from both sides.
    void Sheet(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);

    void Box(Vec3 foot, Vec3 size, Color color) { Box(foot, size, color, color); }
    void Box(Vec3 foot, Vec3 size, Color sides, Color top);
    // A gable roof whose ridge runs along X; `size` is that of the walls below, which it overhangs.
    void Prism(Vec3 foot, Vec3 size, Color roof, Color gable);
    void Cone(Vec3 foot, float radius, float height, int sides, Color color);
    void Cylinder(Vec3 foot, float radius, float height, int sides, Color color);
    // Turns a profile, listed from the bottom up, about the vertical.
    void Lathe(Vec3 foot, int sides, std::initializer_list<Ring> profile, float yaw = 0);
    // An open-ended strut between two points; with two sides it is a flat strip.
    void Beam(Vec3 from, Vec3 to, float thickness, Color color, int sides = 4);

    const std::vector<Facet>& Facets() const { return facets; }

private:
    std::vector<Facet> facets;
};

// The point at `radius` from the vertical axis, `turns` of a full circle from +X towards +Z.
Vec3 OnCircle(float turns, float radius, float height = 0);

}  // namespace Corvane::Content
