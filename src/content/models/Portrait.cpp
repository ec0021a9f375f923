/*
 * Rasterises a model on the CPU with a depth buffer and no perspective. Corners are first turned
 * into the view to measure their extent, then scaled to sample positions and drawn as
 * flat-coloured triangles. Facets may come in any order, since each sample keeps the nearest one,
 * but pixels are read only after all of them are drawn.
 */
#include "content/models/Portrait.h"

#include "engine/math/Shapes.h"

namespace Corvane::Content {

using namespace Engine;

namespace {

constexpr int samplesPerSide = 3;
constexpr float filledShare = 0.94f;
constexpr Vec3 viewAngles{27, -35, 0};

// Brighter than on the board, since portraits stand on dark cards.
Color Shade(const Facet& facet) {
    // The normal is not turned into the view, so this direction belongs to the model's own space.
    // Facets turned away from it clamp to 0 and get the plain cool tint.
    const float sun = std::max(glm::dot(facet.Normal(), glm::normalize(Vec3{-0.15f, 0.7f, -0.7f})), 0.f);
    return facet.colors[0] * Lerp(Color{0.72f, 0.76f, 0.88f}, Color{1.14f, 1.11f, 1.04f}, sun);
}

// Twice the area of the triangle; positive when it runs clockwise.
float Winding(Vec2 a, Vec2 b, Vec2 c) {
    return (c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x);
}

// A fine grid of samples, each remembering the nearest facet that covers it.
class Easel {
public:
    explicit Easel(glm::ivec2 pixels) : size(pixels * samplesPerSide), samples(std::size_t(size.x * size.y)) {}

    Vec2 Size() const { return size; }

    void Draw(Vec3 a, Vec3 b, Vec3 c, Color color) {
        const float area = Winding(a, b, c);
        // Triangles seen from behind or edge-on end here, which also keeps the division by `area`
        // from meeting zero.
        if (area <= 0) return;
        const Vec3 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
        for (int y = std::max(CeilToInt(low.y), 0); y <= std::min(FloorToInt(high.y), size.y - 1); ++y) {
            for (int x = std::max(CeilToInt(low.x), 0); x <= std::min(FloorToInt(high.x), size.x - 1); ++x) {
                const Vec2 point(x, y);
                const Vec3 weights = Vec3{Winding(point, b, c), Winding(a, point, c), Winding(a, b, point)} / area;
                if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
                const float depth = glm::dot(weights, Vec3{a.z, b.z, c.z});
                if (Sample& sample = samples[Index(x, y)]; depth < sample.depth) sample = {depth, color};
            }
        }
    }

    Color Pixel(int x, int y) const {
        Color sum = Color::Clear();
        for (int row = 0; row < samplesPerSide; ++row)
            for (int column = 0; column < samplesPerSide; ++column)
                sum = sum + samples[Index(x * samplesPerSide + column, y * samplesPerSide + row)].color;
        // Dividing by the summed alpha averages the covered samples alone, so edges do not darken.
        // Three opaque red samples of nine sum to (3, 0, 0, 3) and give pure red with alpha 1/3.
        return sum.a > 0 ? (sum * (1 / sum.a)).WithAlpha(sum.a / (samplesPerSide * samplesPerSide)) : sum;
    }

private:
    struct Sample {
        float depth = infinity;
        Color32 color = Color::Clear();
    };

    std::size_t Index(int x, int y) const { return std::size_t(y * size.x + x); }

    glm::ivec2 size;
    std::vector<Sample> samples;
};

}  // namespace

Bitmap PaintPortrait(const ModelBuilder& model, int width, int height) {
    const Quat toView = glm::inverse(Euler(viewAngles));
    Bounds extent;
    for (const Facet& facet : model.Facets())
        for (const Vec3& corner : facet.corners) extent.Include(toView * corner);

    Easel easel({width, height});
    // The smaller of the two scales is used for both axes. An extent of 2 by 1 in a 100 by 100
    // portrait gives room (141, 282), so the model is 282 samples or 94 pixels wide.
    const Vec2 room = easel.Size() * filledShare / Vec2{extent.Size()};
    const auto project = [&](Vec3 point) {
        return (toView * point - extent.Center()) * std::min(room.x, room.y) + Vec3{easel.Size() / 2.f, 0};
    };
    for (const Facet& facet : model.Facets())
        easel.Draw(project(facet.corners[0]), project(facet.corners[1]), project(facet.corners[2]), Shade(facet));

    Bitmap portrait(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) portrait.SetPixel(x, y, easel.Pixel(x, y));
    return portrait;
}

}  // namespace Corvane::Content
