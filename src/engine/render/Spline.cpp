/*
 * Evaluates a chain of cubic curves and bends copies of a mesh along it. UpdateSpline copies the
 * node positions into points, which PositionAt and TangentAt read through CurveAt, then has
 * SplineMesh rebuild its mesh. Moving a node therefore shows no effect until the next
 * UpdateSpline.
 */
#include "engine/render/Spline.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace Engine {
namespace {

constexpr int nodesPerCurve = 3;

template <class T> std::vector<T> Repeated(const std::vector<T>& values, int times) {
    std::vector<T> repeated;
    for (int i = 0; i < times; ++i) repeated.insert(repeated.end(), values.begin(), values.end());
    return repeated;
}

}  // namespace

SceneObject& Spline::AddNode(std::string name, Vec3 localPosition) {
    return *nodes.emplace_back(Object().AddChild(std::move(name), localPosition));
}

void Spline::UpdateSpline() {
    points.clear();
    for (const auto& node : nodes) points.push_back(node->LocalPosition());
    if (auto* mesh = GetComponent<SplineMesh>()) mesh->Bend(*this);
}

// The first of the curve's four points, and how far along that curve t is.
std::pair<const Vec3*, float> Spline::CurveAt(float t) const {
    // Neighbouring curves share a node: 7 points make 2 curves, and so do 9, whose last two go
    // unused.
    const int curves = (int(points.size()) - 1) / nodesPerCurve;
    if (curves < 1) throw std::logic_error("A spline needs four nodes and an update");
    const float along = Clamp01(t) * float(curves);
    // At t = 1 with 2 curves, `along` is 2; the limit picks curve 1 at its end instead of reading
    // past the points.
    const int curve = std::min(TruncateToInt(along), curves - 1);
    return {&points[std::size_t(curve) * nodesPerCurve], along - float(curve)};
}

Vec3 Spline::PositionAt(float t) const {
    const auto [p, s] = CurveAt(t);
    const float r = 1 - s;
    return p[0] * (r * r * r) + p[1] * (3 * r * r * s) + p[2] * (3 * r * s * s) + p[3] * (s * s * s);
}

Vec3 Spline::TangentAt(float t) const {
    const auto [p, s] = CurveAt(t);
    const float r = 1 - s;
    // The derivative without its factor of 3, which normalizing would cancel.
    const Vec3 tangent = Normalized((p[1] - p[0]) * (r * r) + (p[2] - p[1]) * (2 * r * s) + (p[3] - p[2]) * (s * s));
    // When a handle lies on its node the derivative can vanish, and LookRotation still needs a
    // direction.
    return tangent == Vec3{} ? axisForward : tangent;
}

void SplineMesh::Bend(const Spline& spline) {
    if (!baseMesh || !baseMesh->IsDrawable()) return;
    const Bounds& extent = baseMesh->GetBounds();
    std::vector<Vec3> vertices;
    std::vector<Mesh::Index> triangles;
    for (int segment = 0; segment < segmentCount; ++segment) {
        // Must run before this segment's vertices are added, as the current count is the offset of
        // its first vertex.
        for (const Mesh::Index index : baseMesh->Triangles()) triangles.push_back(vertices.size() + index);
        for (const Vec3& vertex : baseMesh->Vertices()) {
            // Z becomes the place along the spline: halfway through the second of 2 segments, t is
            // (1 + 0.5) / 2 = 0.75. Z is then 0 in the cross-section below.
            const float t = (float(segment) + InverseLerp(extent.min.z, extent.max.z, vertex.z)) / float(segmentCount);
            vertices.push_back(spline.PositionAt(t) +
                               LookRotation(spline.TangentAt(t)) * Vec3{Vec2{vertex} * xyScale, 0});
        }
    }

    // Later bends refill the same mesh, so whoever holds it sees the new shape.
    if (!bent) bent = std::make_shared<Mesh>(baseMesh->name);
    bent->MarkDynamic();  // No two are alike, so merging is the only way for them to share a draw call.
    bent->SetVertices(vertices);
    bent->SetTriangles(triangles);
    bent->SetUvs(Repeated(baseMesh->Uvs(), segmentCount));
    bent->SetColors(Repeated(baseMesh->Colors(), segmentCount));
    // Needs the new vertices and triangles in place.
    bent->RecalculateNormals();
    Object().GetOrAddComponent<MeshFilter>().sharedMesh = bent;
}

}  // namespace Engine
