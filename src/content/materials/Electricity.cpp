#include "content/materials/Electricity.h"

#include "engine/platform/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <fmt/core.h>

namespace Corvane::Content {

using namespace Engine;

namespace {

// From the bottom up: tiles, capacity bands, outlines, power.
constexpr int overlayOrders[] = {2550, 2600, 2650, 2700};
constexpr int sparkOrder = 2710;

Vec3 OnCircle(float turns, float radius) {
    return Vec3{std::sin(turns * 2 * pi), 0, std::cos(turns * 2 * pi)} * radius;
}

// Collects flat, vertex-coloured pieces into one mesh.
struct Patchwork {
    // Its colour fades from the middle to the rim.
    void AddDisc(Vec3 center, float radius, Mesh::Index sides, Color middle, Color rim) {
        const auto hub = static_cast<Mesh::Index>(vertices.size());
        vertices.push_back(center);
        colors.emplace_back(middle);
        for (Mesh::Index side = 0; side < sides; ++side) {
            vertices.push_back(center + OnCircle(static_cast<float>(side) / static_cast<float>(sides), radius));
            colors.emplace_back(rim);
            triangles.insert(triangles.end(), {hub, hub + 1 + side, hub + 1 + (side + 1) % sides});
        }
    }

    Mesh ToMesh() const {
        Mesh mesh;
        mesh.SetVertices(vertices);
        mesh.SetColors(colors);
        mesh.SetTriangles(triangles);
        return mesh;
    }

    std::vector<Vec3> vertices;
    std::vector<Color32> colors;
    std::vector<Mesh::Index> triangles;
};

// Frames a disc of diameter 1. The dots are dark, like everything that stands for room not yet filled with power.
Mesh DottedRing() {
    constexpr int dots = 20;
    constexpr Color ink = Color::Hex(0x2B2F4A, 0.9f);
    Patchwork ring;
    for (int dot = 0; dot < dots; ++dot)
        ring.AddDisc(OnCircle(static_cast<float>(dot) / dots, 0.535f), 0.034f, 6, ink, ink);
    return ring.ToMesh();
}

// A white-hot heart and a soft halo, for a dot of diameter 1.
Mesh PulseSpark() {
    Patchwork spark;
    spark.AddDisc({}, 0.6f, 10, Color::White().WithAlpha(0.8f), Color::White().WithAlpha(0));
    spark.AddDisc({}, 0.3f, 10, Color::White(), Color::White().WithAlpha(0.75f));
    return spark.ToMesh();
}

// A tube about 1 thick along Z, with enough rings to hang in a smooth curve. Unlit, three sides look as round as more.
Mesh WireTube() {
    constexpr Mesh::Index rings = 4, sides = 3;
    constexpr std::array<Vec2, sides> corners{{{0, 0.8f}, {0.7f, -0.4f}, {-0.7f, -0.4f}}};
    Patchwork tube;
    for (Mesh::Index ring = 0; ring < rings; ++ring) {
        for (Mesh::Index side = 0; side < sides; ++side) {
            tube.vertices.emplace_back(corners[side], static_cast<float>(ring) / (rings - 1));
            if (ring + 1 == rings) continue;
            const Mesh::Index a = ring * sides + side, b = ring * sides + (side + 1) % sides;
            tube.triangles.insert(tube.triangles.end(), {a, a + sides, b, b, a + sides, b + sides});
        }
    }
    return tube.ToMesh();
}

}  // namespace

void RegisterElectricity() {
    for (const int order : overlayOrders)
        Resources::Register<Material>(fmt::format("Materials/VertexColorAlpha{}", order),
                                      [order] { return Material::Transparent(Color::White(), order); });
    Resources::Register<Material>("Materials/PulseSpark",
                                  [] { return Material::Transparent(Color::White(), sparkOrder); });
    Resources::Register<Material>("Materials/PowerlineWireSpline",
                                  [] { return Material::Unlit(Color::Hex(0x262B3D)); });
    Resources::Register<Mesh>("Meshes/DottedLine", DottedRing);
    Resources::Register<Mesh>("Meshes/PulseSpark", PulseSpark);
    Resources::Register<Mesh>("Meshes/CableWireBox", WireTube);
}

}  // namespace Corvane::Content
