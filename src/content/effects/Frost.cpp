/*
 * Computes the frost as one flat mesh with its opacity in the vertex colours. FrostMesh first lays
 * a closed ring of mist and then plants ferns along the edge. Both go through Corner, which turns
 * a place on the screen into a vertex of the pane, and Finish makes the triangles. Chance comes
 * from one seeded stream, so the pattern is the same each time but changes if draws are added or
 * reordered.
 */
#include "content/effects/Frost.h"

#include "engine/math/Random.h"
#include "engine/render/Mesh.h"

#include <numeric>

namespace Corvane::Content {

using namespace Engine;

namespace {

// Half the screen that the ice is drawn for; on another shape it stretches a little.
constexpr Vec2 halfScreen{8.9f, 5};
constexpr float halfPane = 5;
constexpr auto ice = Color::Hex(0xF2FAFF);
constexpr int fernCount = 90;
constexpr int mistSpokes = 48;

Vec2 Heading(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

Vec2 OnEdge(float radians) {
    const Vec2 way = Heading(radians);
    // Stretches the direction until its larger part is 1, then scales it to the screen. At 45
    // degrees (0.71, 0.71) becomes (1, 1) and so the corner (8.9, 5). The divisor can't fall below
    // 0.7.
    return way / std::max(std::abs(way.x), std::abs(way.y)) * halfScreen;
}

class FrostBuilder {
public:
    // Between the screen's edge and an oval, so that it reaches furthest into the corners.
    void Mist(float from, float to) {
        const auto inner = [](float radians) {
            return Lerp(Heading(radians) * halfScreen, OnEdge(radians), 0.2f) * 0.7f;
        };
        // Denser towards the corners: 0.62 in the middle of a side and 0.92 at 45 degrees.
        const auto density = [](float radians) { return 0.62f + 0.3f * std::abs(std::sin(2 * radians)); };
        // Two triangles make one section of the ring. Alpha is 0 along the inner border, so the
        // mist fades out there.
        Corner(OnEdge(from), density(from)), Corner(OnEdge(to), density(to)), Corner(inner(to), 0);
        Corner(OnEdge(from), density(from)), Corner(inner(to), 0), Corner(inner(from), 0);
    }

    // A needle with smaller ferns along both sides, at the sixty degrees of an ice crystal.
    void Fern(Vec2 root, float radians, float length, int generations) {
        const Vec2 along = Heading(radians) * length;
        const Vec2 across = Heading(radians + pi / 2) * (0.008f + 0.011f * length);
        Corner(root - across, 1), Corner(root + across, 1), Corner(root + along, 0.8f);
        if (generations == 0) return;
        // A main fern gets five pairs. A side fern gets fewer the shorter it is: 0.5 long gives 3,
        // and below a seventh it gives none.
        const int pairs = generations > 1 ? 5 : TruncateToInt(length * 7);
        for (int pair = 1; pair <= pairs; ++pair) {
            // Divided by one more than the pairs, so that no branch sits at the root or the tip.
            // With five pairs the shares run from 1/6 to 5/6, and branches shorten towards the
            // tip.
            const float share = float(pair) / float(pairs + 1);
            for (const float side : {-1.0f, 1.0f})
                Fern(root + along * share, radians + side * pi / 3, length * (1.1f - share) * dice.Range(0.3f, 0.5f),
                     generations - 1);
        }
    }

    MeshPtr Finish() const {
        std::vector<Mesh::Index> triangles(vertices.size());
        // Corners are stored three to a triangle and never shared, so the indices simply count up.
        std::iota(triangles.begin(), triangles.end(), 0);
        auto mesh = std::make_shared<Mesh>("Frost");
        mesh->SetVertices(vertices);
        mesh->SetColors(colors);
        mesh->SetTriangles(triangles);
        return mesh;
    }

    RandomStream dice{7};

private:
    // Scales each axis on its own to reach 5 at the edge, and lays the screen's height along Z.
    // The two lists must grow together, as a colour belongs to the vertex at the same index.
    void Corner(Vec2 place, float alpha) {
        const Vec2 onPane = place / halfScreen * halfPane;
        vertices.emplace_back(onPane.x, 0, onPane.y);
        colors.emplace_back(ice.WithAlpha(alpha));
    }

    std::vector<Vec3> vertices;
    std::vector<Color32> colors;
};

}  // namespace

MeshPtr FrostMesh() {
    FrostBuilder frost;
    for (int spoke = 0; spoke < mistSpokes; ++spoke)
        frost.Mist(2 * pi * float(spoke) / mistSpokes, 2 * pi * float(spoke + 1) / mistSpokes);
    for (int fern = 0; fern < fernCount; ++fern) {
        const float place = 2 * pi * (float(fern) + frost.dice.Value()) / fernCount;
        // The cube keeps the extra growth close to the corners: 1 at 45 degrees, about 0.35 at
        // 22.5 and 0 in the middle of a side.
        const float nearCorner = std::pow(std::abs(std::sin(2 * place)), 3.0f);
        const float turn = frost.dice.Range(-0.7f, 0.7f);
        // Rooted just outside the edge, which hides the base. Adding pi points the fern at the
        // middle, give or take 40 degrees. In a corner it grows up to 1.1 * 2.3 = 2.53 long.
        frost.Fern(OnEdge(place) * 1.01f, place + pi + turn, frost.dice.Range(0.5f, 1.1f) * (1 + 1.3f * nearCorner), 2);
    }
    return frost.Finish();
}

}  // namespace Corvane::Content
