#pragma once

#include "engine/render/Forward.h"
#include "engine/scene/Component.h"

namespace Engine {

// A chain of cubic Bezier curves. It passes through the first node and every third one after it; the two between are
// the handles. Its own space is that of its object, and the nodes are that object's children.
class Spline : public Component {
public:
    SceneObject& AddNode(std::string name, Vec3 localPosition);
    int NodeCount() const { return int(nodes.size()); }
    SceneObject& Node(int index) const { return *nodes.at(index); }

    // Takes up the nodes' present positions, and bends the SplineMesh of the same object anew.
    void UpdateSpline();

    // For t from 0 to 1, as of the last update.
    Vec3 PositionAt(float t) const;
    Vec3 TangentAt(float t) const;  // Of length 1.

private:
    std::pair<const Vec3*, float> CurveAt(float t) const;

    std::vector<Ref<SceneObject>> nodes;
    std::vector<Vec3> points;
};

// Lays copies of a mesh end to end along the spline of its object, and hands the result to the object's MeshFilter.
// The mesh's Z axis follows the spline. It bends only where it has vertices, so give it a few rings along Z.
class SplineMesh : public Component {
public:
    void Bend(const Spline& spline);

    MeshPtr baseMesh;
    int segmentCount = 1;
    Vec2 xyScale{1};  // Of the cross-section.

private:
    MeshPtr bent;
};

}  // namespace Engine
