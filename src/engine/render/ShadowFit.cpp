#include "engine/render/ShadowFit.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {
namespace {

constexpr float marginTexels = 4;
constexpr float sizeStepsPerDoubling = 4;

// Texels stay at about one or two pixels on any screen, and so do the soft edges.
int ResolutionFor(const View& view) {
    return view.pixelHeight <= 500 ? 768 : view.pixelHeight <= 1000 ? 1280 : 2048;
}

// The box, as the sun sees it, around what the camera sees between the lowest and the highest receiver.
Bounds SeenSlab(const View& view, const Bounds& receivers, const Mat4& toSun) {
    Bounds seen;
    for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Ray ray = view.ViewportRay(corner);
        // Towards the horizon the view has no end, and only the receivers limit it.
        if (ray.direction.y > -0.05f) return {Vec3{-infinity}, Vec3{infinity}};
        for (const float height : {receivers.min.y, receivers.max.y}) {
            const float distance = std::max((height - ray.origin.y) / ray.direction.y, 0.0f);
            seen.Include(Vec3{toSun * Vec4{ray.At(distance), 1}});
        }
    }
    return seen;
}

// Sizes come in steps and edges lie on whole texels; otherwise shadows would crawl while the camera moves.
Rect Steadied(const Bounds& area, float resolution) {
    const Vec2 wanted = glm::max(Vec2{area.Size()}, 0.1f) * (resolution / (resolution - 2 * marginTexels));
    const Vec2 size = glm::exp2(glm::ceil(glm::log2(wanted) * sizeStepsPerDoubling) / sizeStepsPerDoubling);
    const Vec2 texel = size / resolution;
    const Vec2 corner = glm::floor((Vec2{area.Center()} - size / 2.0f) / texel) * texel;
    return {corner, corner + size};
}

}  // namespace

std::optional<ShadowFit> ShadowFit::For(const View& view, Vec3 sunDirection, const Bounds& receivers,
                                        const Bounds& casters) {
    if (receivers.IsEmpty() || casters.IsEmpty()) return {};
    const Vec3 up = std::abs(sunDirection.y) > 0.99f ? axisForward : axisUp;
    const Mat4 toSun = glm::mat4_cast(glm::inverse(LookRotation(sunDirection, up)));

    const Bounds slab = SeenSlab(view, receivers, toSun);
    const Bounds lit = Transformed(receivers, toSun);
    const Bounds area{glm::max(slab.min, lit.min), glm::min(slab.max, lit.max)};
    if (glm::any(glm::lessThan(area.max, area.min))) return {};

    const int resolution = ResolutionFor(view);
    const Rect edges = Steadied(area, float(resolution));
    const float nearest = std::min(Transformed(casters, toSun).min.z, area.min.z) - 1;
    const Mat4 projection =
        glm::orthoLH_NO(edges.min.x, edges.max.x, edges.min.y, edges.max.y, nearest, area.max.z + 1);
    return ShadowFit{projection * toSun, resolution, std::max(edges.Size().x, edges.Size().y) / float(resolution)};
}

}  // namespace Engine
