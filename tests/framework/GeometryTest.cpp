/*
 * Checks the mesh builders by measuring what they return, and the small circle, parity and
 * gradient helpers by sample values. Shapes sit in one table with their expected bounds, facing
 * and area, and a single loop measures them all. Comparisons of vectors go through IsNear, which
 * allows for rounding.
 */
#include "engine/render/Mesh.h"
#include "framework/geometry/CircleUtil.h"
#include "framework/geometry/GradientUtil.h"
#include "framework/geometry/MathUtils.h"
#include "framework/geometry/MeshUtils.h"

#include <gmock/gmock.h>

namespace Corvane::Utils {
namespace {

using namespace Engine;
using Data::Orientation;

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-4f;
}

TEST(GeometryTest, ShapesCoverTheirAreaAndFaceTheRightWay) {
    const MeshPtr grown = MeshUtils::CreateCorner(0.5f, 0.5f, 0.1f);
    // Scaling keeps the corner's width apart from its lengths. Two arms of 2 and 3, both 0.5 wide,
    // share a square of 0.25, so the area is 1 + 1.5 - 0.25 = 2.25.
    MeshUtils::ScaleCorner(*grown, 2, 3, 0.5f);
    // The first plane asks for 0 and -3 segments and still has to come out whole. The second has
    // an anchor of 7, which acts as 1 and puts the plane's right edge at x = 0. The circle of
    // diameter 2 with four segments is a square with that diagonal, hence area 2.
    const struct {
        MeshPtr mesh;
        Vec3 min, max, facing;
        float area;
    } shapes[] = {
        {MeshUtils::CreatePlane(1, 0.5f, 0, -3, Orientation::Horizontal, {0.5f, 0, 0}),
         {-0.5f, 0, 0},
         {0.5f, 0, 0.5f},
         axisUp,
         0.5f},
        {MeshUtils::CreatePlane(2, 4, 3, 2, Orientation::Vertical, {7, 0.25f, 0.5f}),
         {-2, -1, 0.5f},
         {0, 3, 0.5f},
         -axisForward,
         8},
        {MeshUtils::CreateCircle(2, 4), {-1, 0, -1}, {1, 0, 1}, axisUp, 2},
        {grown, {-0.25f, 0, -2.75f}, {1.75f, 0, 0.25f}, axisUp, 2.25f},
    };
    for (const auto& [mesh, min, max, facing, area] : shapes) {
        // The areas all differ, so the area tells which shape failed.
        SCOPED_TRACE(area);
        EXPECT_THAT(mesh->GetBounds().min, IsNear(min));
        EXPECT_THAT(mesh->GetBounds().max, IsNear(max));
        const auto corner = [&mesh = mesh](std::size_t index) { return mesh->Vertices()[mesh->Triangles()[index]]; };
        Vec3 sum;
        // Half the cross product of two edges is a triangle's area along its normal. Summed as
        // vectors, a triangle wound the wrong way subtracts, so this one value checks both size
        // and facing.
        for (std::size_t i = 0; i < mesh->Triangles().size(); i += 3)
            sum += glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i)) / 2.0f;
        EXPECT_THAT(sum, IsNear(facing * area));
    }
    // 300 segments are cut down to 254, with two triangles in each.
    EXPECT_EQ(MeshUtils::CreatePlane(1, 1, 300, 1, Orientation::Horizontal, {})->TriangleCount(), 2 * 254);
}

TEST(GeometryTest, ClockFaceParityAndGradients) {
    EXPECT_THAT(CircleUtil::GetCoord(0, 0, 2), IsNear(Vec3{0, 2, 0}));
    // Angles run clockwise from the top, and 45 with 45 makes the quarter turn to the right.
    EXPECT_THAT(CircleUtil::GetCoord(45, 45, 2), IsNear(Vec3{2, 0, 0}));
    // -3 % 2 is -1 in C++, so a comparison with 1 would miss negative odd numbers. 2.5 counts as
    // odd as well.
    EXPECT_TRUE(MathUtils::IsOdd(-3) && MathUtils::IsOdd(2.5f) && !MathUtils::IsOdd(4));

    const Color32 clearRed{255, 0, 0, 0}, red{255, 0, 0}, blue{0, 0, 255};
    // Two colours at 0.5 make a hard step: just after it the gradient is fully blue, with no blend
    // from red. Before it only the alpha changes, and 0.25 is halfway from 0 to 1.
    const Gradient stepped =
        GradientUtil::Create().SetColor(clearRed, 0).SetColor(red, 0.5f).SetColor(blue, 0.5f).gradient();
    EXPECT_EQ(stepped.Evaluate(0.25f), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(stepped.Evaluate(0.51f), Color(blue));
}

}  // namespace
}  // namespace Corvane::Utils
