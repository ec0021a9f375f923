/*
 * Breaks solids down into a flat list of triangles. The shapes here all end in Triangle, which
 * appends a Facet, and larger models grow by adding one builder to another through a Placement.
 * Corner order is the rule that holds this together: Normal takes the outside from it, so a new
 * shape must keep to it as well.
 */
#include "content/models/ModelBuilder.h"

#include <cmath>
#include <numbers>

namespace Corvane::Content {
namespace {

constexpr float fullCircle = 2 * std::numbers::pi_v<float>;
constexpr float eaves = 0.035f;
constexpr float roofThickness = 0.025f;

// Turns the pair so that `first` moves towards `second`.
void Turn(float& first, float& second, float degrees) {
    if (degrees == 0) return;
    const float sine = std::sin(degrees / 360 * fullCircle), cosine = std::cos(degrees / 360 * fullCircle);
    const float turned = first * cosine - second * sine;
    second = first * sine + second * cosine;
    first = turned;
}

}  // namespace

Vec3 Facet::Normal() const {
    const Vec3 across = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    const float length = glm::length(across);
    // A triangle without area has no direction of its own, so it gets one pointing up instead of a
    // division by zero.
    return length > 0 ? across / length : Vec3{0, 1, 0};
}

Vec3 Placement::Apply(Vec3 point) const {
    // The scale must stay positive, since a negative one would turn the facets inside out. As an
    // example of the turns, a yaw of 90 takes +X to -Z and +Z to +X.
    point = point * scale;
    Turn(point.x, point.y, roll);
    Turn(point.y, point.z, pitch);
    Turn(point.z, point.x, yaw);
    return point + position;
}

Vec3 OnCircle(float turns, float radius, float height) {
    return {std::cos(turns * fullCircle) * radius, height, std::sin(turns * fullCircle) * radius};
}

void ModelBuilder::Add(const ModelBuilder& part, const Placement& placement) {
    // Moves copies, so one part can be added many times. The part must not be this builder itself,
    // because the list grows during the loop.
    for (Facet facet : part.facets) {
        for (Vec3& corner : facet.corners) corner = placement.Apply(corner);
        Add(facet);
    }
}

void ModelBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    Add(Facet{{a, b, c}, {color, color, color}});
}

void ModelBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    Triangle(a, b, c, color);
    Triangle(a, c, d, color);
}

void ModelBuilder::Sheet(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    Quad(a, b, c, d, color);
    // Splits along the same diagonal from a to c, so both faces coincide even when the four points
    // are not in one plane.
    Quad(a, d, c, b, color);
}

void ModelBuilder::Box(Vec3 foot, Vec3 size, Color sides, Color top) {
    const float x = size.x / 2, z = size.z / 2;
    const Vec3 up{0, size.y, 0};
    const Vec3 base[] = {foot + Vec3{-x, 0, -z}, foot + Vec3{x, 0, -z}, foot + Vec3{x, 0, z}, foot + Vec3{-x, 0, z}};
    for (int side = 0; side < 4; ++side) {
        const Vec3 left = base[side], right = base[(side + 1) % 4];
        Quad(left, left + up, right + up, right, sides);
    }
    Quad(base[0] + up, base[3] + up, base[2] + up, base[1] + up, top);
}

void ModelBuilder::Prism(Vec3 foot, Vec3 size, Color roof, Color gable) {
    const float x = size.x / 2, z = size.z / 2, outX = x + eaves, outZ = z + eaves;
    // Carries the slope on past the wall: with a height of 0.19 and a half depth of 0.19, eaves of
    // 0.035 drop by 0.035.
    const float drop = -eaves * size.y / z;
    const Vec3 up{0, roofThickness, 0};
    const Vec3 eaveLeft{-outX, drop, -outZ}, eaveRight{outX, drop, -outZ};
    const Vec3 ridgeLeft{-outX, size.y, 0}, ridgeRight{outX, size.y, 0};
    // Holds one slope and one gable; half a turn supplies the other two.
    ModelBuilder half;
    half.Triangle({x, 0, -z}, {x, size.y, 0}, {x, 0, z}, gable);
    half.Quad(eaveLeft + up, ridgeLeft + up, ridgeRight + up, eaveRight + up, roof);
    half.Quad(eaveLeft, eaveLeft + up, eaveRight + up, eaveRight, Paints::chalk);
    half.Quad(eaveRight, eaveRight + up, ridgeRight + up, ridgeRight, Paints::chalk);
    half.Quad(ridgeLeft, ridgeLeft + up, eaveLeft + up, eaveLeft, Paints::chalk);
    Add(half, {.position = foot});
    Add(half, {.position = foot, .yaw = 180});
}

void ModelBuilder::Cone(Vec3 foot, float radius, float height, int sides, Color color) {
    Lathe(foot, sides, {{radius, 0, color}, {0, height, color}});
}

void ModelBuilder::Cylinder(Vec3 foot, float radius, float height, int sides, Color color) {
    Lathe(foot, sides, {{radius, 0, color}, {radius, height, color}, {0, height, color}});
}

void ModelBuilder::Lathe(Vec3 foot, int sides, std::initializer_list<Ring> profile, float yaw) {
    // The yaw is subtracted because OnCircle runs from +X to +Z, the opposite way to the yaw of a
    // Placement.
    const auto point = [&](const Ring& ring, int side) {
        return foot +
               OnCircle(static_cast<float>(side) / static_cast<float>(sides) - yaw / 360, ring.radius, ring.height);
    };
    for (const Ring* high = profile.begin() + 1; high < profile.end(); ++high) {
        const Ring& low = high[-1];
        for (int side = 0; side < sides; ++side) {
            // A ring of radius 0 is a single point, so a triangle with an edge on it would have no
            // area and is skipped.
            if (low.radius > 0) Triangle(point(low, side), point(*high, side), point(low, side + 1), high->color);
            if (high->radius > 0)
                Triangle(point(*high, side), point(*high, side + 1), point(low, side + 1), high->color);
        }
    }
}

void ModelBuilder::Beam(Vec3 from, Vec3 to, float thickness, Color color, int sides) {
    // The two ends must differ, or there is no direction to normalise.
    const Vec3 along = glm::normalize(to - from);
    // A nearly upright beam is crossed with Z, because its cross product with Y would shrink
    // towards zero.
    const Vec3 first = glm::normalize(glm::cross(along, std::abs(along.y) > 0.9f ? Vec3{0, 0, 1} : Vec3{0, 1, 0}));
    const Vec3 second = glm::cross(first, along);
    const auto offset = [&](int side) {
        // With four sides, 0.7 of the thickness is about half the diagonal of a square, so the
        // beam comes out about `thickness` wide.
        const Vec3 flat = OnCircle((static_cast<float>(side) + 0.5f) / static_cast<float>(sides), thickness * 0.7f);
        return first * flat.x + second * flat.z;
    };
    for (int side = 0; side < sides; ++side)
        Quad(from + offset(side), to + offset(side), to + offset(side + 1), from + offset(side + 1), color);
}

}  // namespace Corvane::Content
