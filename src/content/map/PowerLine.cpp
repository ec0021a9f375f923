/*
 * Makes the wire a flat ribbon that sags between its points, and paints the textures for its live
 * and dead looks. One repeat of the live texture holds one pulse, and the ribbon's texture
 * coordinate counts pulse spacings along the wire, so moving the texture sends the pulses along
 * it. HangPowerLine joins the two and returns the paths, which the title island animates on each
 * frame.
 */
#include "content/map/PowerLine.h"

#include "content/models/Noise.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/PerRun.h"

namespace Corvane::Content {
namespace {

constexpr float halfWidth = 0.22f;  // With the glow.
constexpr float sagShare = 0.11f;
constexpr int stepsPerSpan = 12;
constexpr float pulseSpacing = 1.3f;
constexpr float pulsesPerSecond = 1.1f;

// `paint` gets the distance along the wire from the nearest pulse and the distance across it, in half widths.
TexturePtr WireTexture(Color (*paint)(float along, float across)) {
    constexpr int width = 128, height = 48;
    Bitmap pixels(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Measured from the texture's middle, 0 to nearly 0.5 each way, so the pulse sits in
            // the middle and both ends match where the texture repeats. Along and across then use
            // the same unit, which keeps shapes undistorted on the wire.
            const Vec2 offset = glm::abs((Vec2(x, y) + 0.5f) / Vec2(width, height) - 0.5f);
            pixels.SetPixel(x, y, paint(offset.x * pulseSpacing / halfWidth, offset.y * 2));
        }
    }
    auto texture = std::make_shared<Texture>(std::move(pixels));
    texture->repeats = texture->mipmaps = true;
    return texture;
}

Color Live(float along, float across) {
    constexpr Color glow = Color::Hex(0x00E4FF);
    // Shortening the distance along the wire stretches the pulse to about 1.4 times its thickness.
    const float fromPulse = std::hypot(along * 0.7f, across);
    const float core = std::max(Ramp(0.16f, 0.04f, across), Ramp(0.42f, 0.28f, fromPulse));
    const float body = std::max(Ramp(0.3f, 0.2f, across), Ramp(0.56f, 0.44f, fromPulse));
    // Outside the solid body a glow of at most half strength remains, which fades to nothing at
    // the ribbon's edge.
    return Lerp(glow, Color::White(), core).WithAlpha(std::max(body, 0.5f * Ramp(1, 0, across)));
}

Color Dead(float /*along*/, float across) {
    return Color::White().Shaded(0.6f).WithAlpha(Ramp(0.17f, 0.07f, across));
}

struct WireLooks {
    TexturePtr live = WireTexture(Live);
    MaterialPtr dead = Material::Transparent();

    WireLooks() { dead->mainTexture = WireTexture(Dead); }
};

// Fewer than two points give an empty mesh.
MeshPtr Ribbon(std::span<const Vec3> points) {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<Mesh::Index> triangles;
    float travelled = 0;
    for (std::size_t span = 1; span < points.size(); ++span) {
        const Vec3 from = points[span - 1], to = points[span];
        const float sag = sagShare * std::abs(to.x - from.x);
        // A parabola that is 0 at both ends and deepest in the middle: a span 4 wide hangs 0.44
        // below the straight line there.
        const auto at = [&](float t) { return LerpUnclamped(from, to, t) - axisUp * (4 * sag * t * (1 - t)); };
        for (int step = 0; step <= stepsPerSpan; ++step) {
            const float t = float(step) / stepsPerSpan;
            // The direction is taken from half a step before to half a step after. At the ends t
            // leaves the range 0 to 1, which is why the interpolation must not clamp.
            const Vec3 ahead = at(t + 0.5f / stepsPerSpan) - at(t - 0.5f / stepsPerSpan);
            const Vec3 left = Normalized(Vec3{-ahead.y, ahead.x, 0}) * halfWidth;
            const auto first = Mesh::Index(vertices.size());
            // Each span starts with a pair of its own, as the wire bends at the point, and nothing
            // is joined to the pair before. The distance is not reset, so pulses cross from span
            // to span without a jump.
            if (step > 0) {
                travelled += glm::length(ahead) / pulseSpacing;
                triangles.insert(triangles.end(), {first - 2, first - 1, first + 1, first - 2, first + 1, first});
            }
            vertices.insert(vertices.end(), {at(t) - left, at(t) + left});
            uvs.insert(uvs.end(), {{travelled, 0}, {travelled, 1}});
        }
    }
    auto mesh = std::make_shared<Mesh>("PowerLine");
    mesh->SetVertices(vertices);
    mesh->SetUvs(uvs);
    mesh->SetTriangles(triangles);
    mesh->Fill(liveWire);
    return mesh;
}

}  // namespace

NodePaths HangPowerLine(SceneObject& owner, std::span<const Vec3> points) {
    // Each stretch moves its own texture; a shared one would run faster with every level that is won.
    NodePaths paths{.materialActive = Material::Transparent(),
                    .materialDeactive = PerRun<WireLooks>().dead,
                    .linesParent = owner.AddChild("Lines"),
                    .speed = pulsesPerSecond};
    paths.materialActive->mainTexture = PerRun<WireLooks>().live;
    SceneObject& wire = paths.linesParent->AddChild("Wire");
    MeshRenderer::Attach(wire, Ribbon(points), paths.materialActive);
    wire.AddComponent<NodePath>();
    paths.Init();
    return paths;
}

}  // namespace Corvane::Content
