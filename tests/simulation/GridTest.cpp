/*
 * Checks how board cells, world positions and lattice points convert into each other, how cells
 * are occupied and freed, and how the manager lends markers and builds the ground mesh. The
 * world's origin lies at the middle of the board, so each conversion shifts by half the board's
 * extent.
 */
#include "simulation/Grid.h"
#include "engine/host/HeadlessRun.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "simulation/GridManager.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Corvane::Testing {
namespace {

TEST(Grid, MapsCellsToTheWorldAndTheLattice) {
    const Grid grid(16, 8, 1, 2, 2, 3);
    EXPECT_EQ(grid.ConvertRealCoordToWorldSpace({0, 0}), Vec3(-8, 0, -8));
    EXPECT_EQ(grid.ConvertRealCoordToWorldSpace({16, 5}), Vec3(8, 0, 2));
    // A lattice step is one more than the grid's last two arguments: 3 * (2 + 1) = 9 and 5 * (3 +
    // 1) = 20.
    EXPECT_EQ(grid.ConvertRealCoordToVirtual({3, 5}), Point(9, 20));
    EXPECT_EQ(grid.SnapWorldSpaceToGrid(100, 1), Vec3(8, 0, 0));
}

TEST(Grid, RoundsHalvesToEvenOnAnEvenAxisAndDownOnAnOddOne) {
    const Grid grid(16, 15, 1, 1, 2, 2);
    // Counted from the board's edge, x lies at 2.5 and goes to 2, while 3.5 below goes to 4. On
    // the odd axis 7.5 and 7.9 both give 7. Nothing is clamped, so cells off the board can come
    // out.
    EXPECT_EQ(grid.ConvertWorldSpaceToReal(-5.5f, 0), Point(2, 7));
    EXPECT_EQ(grid.ConvertWorldSpaceToReal(-4.5f, 0.4f), Point(4, 7));
    EXPECT_EQ(grid.ConvertWorldSpaceToReal(-10.5f, -7.6f), Point(-2, -1));
}

TEST(Grid, CellsOffTheBoardAreNeverFree) {
    Grid grid(16, 16, 1, 1, 2, 2);
    EXPECT_FALSE(grid.CoordIsFree({17, 0}));
    EXPECT_FALSE(grid.CoordIsFree({0, -1}));

    // Cell 16 still belongs to a board of 16. Occupying is not counted, so one FreeCoord undoes
    // both calls.
    grid.OccupyCoord({16, 16});
    grid.OccupyCoord({16, 16});
    EXPECT_TRUE(grid.CoordIsOccupied({16, 16}));
    grid.FreeCoord({16, 16});
    EXPECT_TRUE(grid.CoordIsFree({16, 16}));
}

TEST(GridManager, LendsItsMarkersUntilTheyRunOut) {
    const HeadlessRun run;
    Support::LogCapture log;
    SceneObject& parent = SceneObject::Create("GridMarkers");
    const auto shown = [&] { return std::ranges::count_if(parent.Children(), &SceneObject::ActiveSelf); };
    GridManager manager;
    manager.PoolGridMarkers(parent, 2);

    for (const float x : {1.0f, 2.0f, 3.0f}) manager.ShowMarker({x, 0, 0}, false);
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(parent.Find("GridMarker_01")->Position(), Vec3(2, 0.001f, 0));
    EXPECT_THAT(log.text, testing::HasSubstr("Not enough free GridMarkers"));

    manager.HideMarkers();
    manager.ShowMarker({}, true);
    EXPECT_EQ(shown(), 1);
}

TEST(GridManager, BuildsAGroundOneUnitSmallerThanTheBoard) {
    const HeadlessRun run;
    SceneObject& parent = SceneObject::Create("Ground");
    EXPECT_FALSE(GridManager().CreateGridMesh(parent, nullptr));

    const Grid grid(16, 4, 1, 2, 2, 2);
    const auto ground = GridManager().CreateGridMesh(parent, &grid);
    // The board measures 16 * 1 by 4 * 2, and one world unit, not one cell, comes off each side.
    EXPECT_EQ(ground->GetComponent<BoxCollider>()->size, Vec3(15, 0, 7));
    EXPECT_EQ(ground->GetComponent<MeshFilter>()->sharedMesh->TriangleCount(), 15 * 7 * 2);
    EXPECT_EQ(ground->transform().layer, Layers::Ground);
}

}  // namespace
}  // namespace Corvane::Testing
