#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Spline.h"
#include "engine/scene/Scene.h"
#include "entities/behaviours/CableBehaviour.h"
#include "entities/behaviours/IConsumer.h"
#include "entities/behaviours/IProducer.h"
#include "presentation/power/PowerColors.h"
#include "support/CrowdedBoard.h"
#include "support/TestBoard.h"

#include <gmock/gmock.h>

namespace Corvane::Testing {
namespace {

using namespace PowerColors;

constexpr float close = 0.01f;

class Power : public testing::Test, public TestBoard {
protected:
    // A plant on (2, 2), towers on (3, 2) to (5, 2), and a house on (6, 2).
    static TestLevel Village(float production, float demand, EntityType tower = EntityTypes::SmallTower) {
        return TestLevel().Plant({2, 2}, production).House({6, 2}, demand).Line({2, 2}, {6, 2}, tower);
    }

    static std::vector<SceneObject*> Shown(const char* root) {
        std::vector<SceneObject*> shown = Scenes::Find(root)->Children();
        std::erase_if(shown, [](const SceneObject* object) { return !object->ActiveSelf(); });
        return shown;
    }

    Vec3 PositionOf(Point cell) const { return At(cell).Object().Position(); }

    // A shape of the overlay on that cell, or none while it draws nothing.
    SceneObject* Shape(Point cell, const char* name) const {
        for (const SceneObject* slot : Shown("/PowerViz")) {
            SceneObject* shape = slot->Find(name);
            if (slot->Position() == PositionOf(cell) && shape->ActiveSelf() && MeshOf(*shape)) return shape;
        }
        return nullptr;
    }

    static const Mesh* MeshOf(const SceneObject& shape) { return shape.GetComponent<MeshFilter>()->sharedMesh.get(); }
    static Color32 ColorOf(const SceneObject* shape) { return MeshOf(*Ref(shape))->Colors().front(); }

    // The ground that a shape covers, measured from the middle of its cell.
    Bounds Extent(Point cell, const char* name) const {
        const Ref<SceneObject> shape = Shape(cell, name);
        Bounds bounds;
        for (const Vec3& vertex : MeshOf(*shape)->Vertices())
            bounds.Include(shape->TransformPoint(vertex) - PositionOf(cell));
        return bounds;
    }
    float Breadth(Point cell, const char* name) const { return Extent(cell, name).Size().z; }

    void SetProduction(Point cell, float production) {
        At<IProducer>(cell).Data().SetProductionPercentage(production / 100);
        Settle();
    }

    // Every wire must run from a wire point to a wire point, wherever the towers have turned.
    void ExpectWiresAttached(std::size_t count) const {
        std::vector<Vec3> points;
        std::vector<ICircuitEntityBehaviour*> entities;
        game.Modules().entities->GetEntitiesOnBoard(entities);
        for (const auto* entity : entities)
            for (const SceneObject* point : entity->WirePoints()) points.push_back(point->Position());

        EXPECT_EQ(Shown("/SplinesPool").size(), count);
        for (const SceneObject* wire : Shown("/SplinesPool"))
            for (const int end : {0, 3})
                EXPECT_THAT(points, testing::Contains(wire->GetComponent<Spline>()->Node(end).Position()));
    }
};

TEST_F(Power, TheOverlayFollowsSupplyAndBalance) {
    Load(Village(20, 20));
    EXPECT_EQ(ColorOf(Shape({2, 2}, "Tile")), TILE_ACTIVE);
    EXPECT_NEAR(Breadth({6, 2}, "Power"), 1, close);
    EXPECT_NEAR(Breadth({4, 2}, "PowerLine"), 0.1667 * 20 / 30, close);

    SetProduction({2, 2}, 5);
    EXPECT_EQ(ColorOf(Shape({2, 2}, "Tile")), TILE_BROKEN);
    EXPECT_NEAR(Breadth({6, 2}, "Power"), 0.25, close);
    EXPECT_NEAR(Breadth({4, 2}, "PowerLine"), 0.1667 * 5 / 30, close);
    EXPECT_NEAR(Breadth({4, 2}, "PowerCapacity"), 0.1667, close);
}

TEST_F(Power, ATowerThatRecordsNoLinkStillShowsItsCurrent) {
    Load(TestLevel().Tower({4, 2}).Plant({2, 2}, 15).House({6, 2}, 15).Line({2, 2}, {6, 2}));
    ASSERT_EQ(At({4, 2}).GetCircuitElement(), nullptr);
    EXPECT_NEAR(Breadth({4, 2}, "PowerLine"), 0.1667 / 2, close);
}

TEST_F(Power, AHouseShowsItsPresentLoadAndNothingForNoDemand) {
    Load(Village(20, 20));
    Switch({6, 2}, false);
    EXPECT_EQ(Breadth({6, 2}, "Power"), 0);

    SetProduction({2, 2}, 10);
    Switch({6, 2}, true);
    EXPECT_NEAR(Breadth({6, 2}, "Power"), 0.5, close);

    At<IConsumer>({6, 2}).Data().SetConsumptionPercentage(0);
    Settle();
    EXPECT_EQ(Breadth({6, 2}, "Power"), 0);
}

TEST_F(Power, BandsReachTowardsTheLinkedSides) {
    Load(TestLevel().Line({4, 4}, {6, 6}).Line({6, 6}, {4, 4}).Line({10, 4}, {11, 5}).Line({10, 9}, {11, 8}));
    const auto sidesReached = [&](Point cell) {
        const Bounds band = Extent(cell, "PowerCapacity");
        return std::string(band.max.z > 0.4f ? "N" : "") + (band.max.x > 0.4f ? "E" : "") +
               (band.min.z < -0.4f ? "S" : "") + (band.min.x < -0.4f ? "W" : "");
    };
    const std::pair<Point, const char*> cases[] = {{{4, 4}, "NE"}, {{6, 4}, "NW"}, {{6, 6}, "SW"},
                                                   {{4, 6}, "ES"}, {{5, 4}, "EW"}, {{6, 5}, "NS"},
                                                   {{10, 4}, "E"}, {{11, 5}, "S"}, {{11, 8}, "N"}};
    for (const auto& [cell, sides] : cases) EXPECT_EQ(sidesReached(cell), sides) << cell.ToString();

    Delete({4, 4});
    EXPECT_EQ(sidesReached({4, 5}), "N");
    Delete({6, 4});
    EXPECT_EQ(Shape({5, 4}, "PowerCapacity"), nullptr);
}

TEST_F(Power, AnOverloadedLineTurnsYellowThenRedAndIsDrawnAgainOnceRelinked) {
    Load(TestLevel().Plant({2, 2}, 20).House({4, 2}, 40).Line({2, 2}, {4, 2}));
    const auto& tower = At<CableBehaviour>({3, 2});
    SetProduction({2, 2}, 40);
    ASSERT_TRUE(game.WaitUntil([&] { return tower.Tension() >= 0.5f; }, 60));
    const Color32 pressured = ColorOf(Shape({3, 2}, "PowerLine"));
    EXPECT_NEAR(pressured.g, POWER_PRESSURED.g, 8);
    EXPECT_EQ(ColorOf(Shown("/Pulses").at(0)->Find("CurrentDot")), pressured);
    ASSERT_TRUE(game.WaitUntil([&] { return tower.Tension() >= 0.97f; }, 60));
    EXPECT_NEAR(ColorOf(Shape({3, 2}, "PowerLine")).g, POWER_BROKEN.g, 12);

    ASSERT_TRUE(game.WaitUntil([&] { return !tower.Data().On(); }, 60));
    EXPECT_EQ(Shape({3, 2}, "Outline"), nullptr);
    EXPECT_TRUE(Shown("/Pulses").empty());
    ExpectWiresAttached(0);

    // Another tower takes the slot that the tripped one had.
    SetProduction({2, 2}, 15);
    Build(EntityTypes::SmallTower, {5, 2}, {4, 2});
    Connect({2, 2}, {3, 2});
    Connect({4, 2}, {3, 2});
    EXPECT_NE(Shape({5, 2}, "Outline"), nullptr);
    EXPECT_NEAR(Extent({3, 2}, "PowerCapacity").Size().x, 1, close);
    EXPECT_EQ(ColorOf(Shape({3, 2}, "Power")), POWER_ACTIVE);
    EXPECT_NEAR(Breadth({3, 2}, "PowerLine"), 0.1667 / 2, close);
    ExpectWiresAttached(3);
}

TEST_F(Power, WiresSagWithoutCrossingAndFollowATowerThatTurns) {
    Load(TestLevel().House({2, 2}, 10).Line({2, 2}, {5, 2}, EntityTypes::LargeTower));
    ExpectWiresAttached(9);

    Build(EntityTypes::LargeTower, {5, 3}, {5, 2});
    ExpectWiresAttached(12);
    Delete({5, 3});
    ExpectWiresAttached(9);

    for (const SceneObject* object : Shown("/SplinesPool")) {
        const Spline& wire = *object->GetComponent<Spline>();
        const Vec3 from = wire.PositionAt(0), to = wire.PositionAt(1);
        EXPECT_LT(wire.PositionAt(0.5f).y, 0.8f * (from.y + to.y) / 2);
        const bool betweenTowers = std::min(from.x, to.x) > PositionOf({3, 2}).x - close;
        EXPECT_TRUE(!betweenTowers || std::abs(from.z - to.z) < close);
    }
}

TEST_F(Power, PulsesRunFromPlantToHouseAndStopWithTheCurrent) {
    // The towers are laid from the west, so one plant's power runs with its resistors and the other's against them.
    Load(Village(10, 20).Plant({10, 2}, 10).Line({6, 2}, {10, 2}));
    PlexaTime::Pause();
    const auto pulses = Shown("/Pulses");
    ASSERT_EQ(pulses.size(), 8u);
    for (const SceneObject* pulse : pulses) {
        const SceneObject& dot = *pulse->Find("CurrentDot");
        const auto distanceToHouse = [&] { return glm::distance(dot.Position(), PositionOf({6, 2})); };
        const float before = distanceToHouse();
        game.Frames();
        // 0.005 a frame and a hundredth of the current a second; at the end of its link the dot starts over.
        EXPECT_NEAR(Repeat(before - distanceToHouse(), 1), 0.005 + 0.1 / 60, 0.0005);
    }

    PlexaTime::Start();
    Switch({2, 2}, false);
    EXPECT_EQ(Shown("/Pulses").size(), 4u);
}

TEST_F(Power, ADotKeepsItsPlaceWhenTheFlowTurnsRound) {
    Load(Village(20, 10).Plant({10, 2}, 0).House({8, 2}, 10).Line({6, 2}, {10, 2}));
    const auto pulses = Shown("/Pulses");
    const auto between = std::ranges::find(pulses, PositionOf({7, 2}) - axisRight * 0.5f, &SceneObject::Position);
    ASSERT_NE(between, pulses.end());
    const SceneObject& dot = *(*between)->Find("CurrentDot");
    ASSERT_TRUE(game.WaitUntil([&] { return std::abs(dot.LocalPosition().x - 0.3f) < close; }, 5));

    At<IProducer>({10, 2}).Data().SetProductionPercentage(1);
    game.Frames(10);
    const float turned = dot.LocalPosition().x;
    EXPECT_NEAR(turned, 0.27, 0.04);
    game.Frames();
    EXPECT_LT(dot.LocalPosition().x, turned);
}

TEST_F(Power, ABoardTooLargeForThePoolsUsesThemUpAndGivesThemAllBack) {
    TestLevel level = TestLevel().Plant({0, 1}, 10).House({16, 12}, 10);
    for (int y = 1; y < 12; ++y) level.Line({y % 2 * -16 + 16, y}, {y % 2 * 16, y + 1}, EntityTypes::LargeTower);
    Load(level);
    EXPECT_EQ(Shown("/PowerViz").size(), 128u);
    EXPECT_EQ(Shown("/Pulses").size(), 128u);
    ExpectWiresAttached(256);

    Load(Village(10, 10));
    EXPECT_EQ(Shown("/PowerViz").size(), 5u);
    EXPECT_EQ(Shown("/Pulses").size(), 4u);
    ExpectWiresAttached(4);
}

// With every slot in use, a new entity takes the slot handed out last, and a slot that frees up goes to the next one.
TEST_F(Power, AFullOverlayHandsOutTheSlotThatFreedUpLast) {
    Load(CrowdedBoard(128));
    const SceneObject* lastSlot = Scenes::Find("/PowerViz")->Find("PowerViz_127");
    const Vec3 lastShown = lastSlot->Position();
    Delete({5, 3});
    Build(EntityTypes::SmallTower, {5, 3}, {4, 3});
    ASSERT_EQ(Shown("/PowerViz").size(), 128u);

    Build(EntityTypes::SmallTower, {5, 4}, {5, 3});
    EXPECT_TRUE(Shape({5, 4}, "Tile"));
    EXPECT_FALSE(Shape({5, 3}, "Tile"));
    EXPECT_TRUE(lastSlot->ActiveSelf());
    EXPECT_EQ(lastSlot->Position(), lastShown);

    Delete({14, 15});
    Build(EntityTypes::SmallTower, {5, 5}, {5, 4});
    EXPECT_TRUE(Shape({5, 5}, "Tile"));
    EXPECT_TRUE(Shape({5, 4}, "Tile"));
}

TEST_F(Power, ABoardOfMixedLinesSharesAHandfulOfDrawCalls) {
    TestLevel level;
    constexpr EntityType towers[] = {EntityTypes::SmallTower, EntityTypes::MediumTower, EntityTypes::LargeTower};
    for (int y = 0; y < 16; ++y) level.Plant({4, y}, 20).House({11, y}, 20).Line({4, y}, {11, y}, towers[y % 3]);
    Load(level);
    const int withPower = Graphics::CountScreen().drawCalls;
    for (const char* root : {"/PowerViz", "/SplinesPool", "/Pulses"}) Scenes::Find(root)->SetActive(false);
    EXPECT_THAT(withPower - Graphics::CountScreen().drawCalls, testing::AllOf(testing::Gt(0), testing::Le(8)));
}

}  // namespace
}  // namespace Corvane::Testing
