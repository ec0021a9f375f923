/*
 * Plays small boards and checks placement, selection and lookup as the running game shows them.
 * Each test fills a TestLevel, hands it to Begin and then reads the outcome from scene objects,
 * the grid, messages or the static EntitySelector. The Board fixture adds two readers that look
 * into the live level and scene, so Begin has to come before them.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "entities/EntitySelector.h"
#include "level/LevelManager.h"
#include "simulation/Grid.h"
#include "support/BoardTest.h"

namespace Corvane::Testing {
namespace {

class Board : public BoardTest {
protected:
    const Grid& GetGrid() const { return *game.Modules().level->GetGrid(); }
    static int OutlineFaces() {
        // The result of Find is dereferenced at once, so the object has to be in the scene.
        // Children that are switched off stay in the list and must not count as outline.
        const auto& faces = Scenes::Find("SelectionFaces")->Children();
        return static_cast<int>(std::ranges::count_if(faces, &SceneObject::ActiveSelf));
    }
};

TEST_F(Board, APooledObjectHasExactlyTheCollidersOfItsTurnedFootprint) {
    constexpr int moreLivesThanThePoolHasObjects = 20;
    // Every pass begins a new level, so later plants can get objects that served before with
    // another turn. Twenty passes give each of the four turns five times.
    for (int life = 0; life < moreLivesThanThePoolHasObjects; ++life) {
        TestLevel board;
        board.Add<ProducerDefinition>(EntityTypes::SolarPlant, {8, 8}).SetRotation(life % 4);
        Begin(board);
        std::vector<Point> covered;
        for (const BoxCollider* collider : At({8, 8}).Object().GetComponents<BoxCollider>()) {
            const Vec3 center = collider->WorldBounds().Center();
            covered.push_back(GetGrid().ConvertWorldSpaceToReal(center.x, center.z));
        }
        // Compares as multisets: a collider left over from an earlier life, or two on one cell,
        // fails here even if all the right cells are covered.
        ASSERT_THAT(covered, testing::UnorderedElementsAreArray(GetGrid().Excludes())) << life;
        // One known cell of the footprint, turned with the plant, ties the result to the rotation.
        // The comparison with the grid alone would pass if colliders and grid were turned wrongly
        // together.
        ASSERT_THAT(covered, testing::Contains(Point(8, 8) + Point::Rotate({1, 3}, life % 4)));
        ASSERT_EQ(covered.size(), 10u);
    }
}

TEST_F(Board, ATapSelectsAndOutlinesUnlessTheSelectionIsLimited) {
    TestLevel board;
    board.Add<DecorDefinition>(EntityTypes::LargeMountain, {6, 9});
    Begin(board.House({9, 8}, 5));
    // The tap lands on {6, 10} while the mountain's origin is {6, 9}, so a tap on another cell of
    // a large entity must find its owner.
    game.TapCell({6, 10});
    EXPECT_EQ(EntitySelector::CurrentlySelected(), &At<IGameEntityBehaviour>({6, 9}));
    EXPECT_EQ(OutlineFaces(), 16);
    game.TapCell({9, 8});
    // 4 and not 16 + 4 = 20: selecting the house takes the mountain's outline away.
    EXPECT_EQ(OutlineFaces(), 4);

    // With the limit set, a tap on an entity outside it selects nothing and also drops the present
    // selection.
    EntitySelector::SetLimitSelectionTo({{&At({9, 8})}});
    game.TapCell({6, 10});
    EXPECT_EQ(EntitySelector::CurrentlySelected(), nullptr);
    EXPECT_EQ(OutlineFaces(), 0);
    game.TapCell({9, 8});
    EXPECT_EQ(EntitySelector::CurrentlySelected(), &At({9, 8}));
    game.TapCell({9, 11});
    EXPECT_EQ(EntitySelector::CurrentlySelected(), nullptr);
}

TEST_F(Board, TowersAreTurnedBeforeAnythingIsPlaced) {
    std::string order;
    // The listeners must be in place before Begin, because the messages they record are sent while
    // the level is being built.
    Messenger::AddListener<NSpawnedEntity>(this, [&](const NSpawnedEntity&) { order += 's'; });
    Messenger::AddListener<NCableReady>(this, [&](const NCableReady&) { order += 'r'; });
    Messenger::AddListener<NPlacedEntity>(this, [&](const NPlacedEntity&) { order += 'p'; });
    Begin(TestLevel().Tower({2, 2}).House({2, 3}, 5).Line({2, 2}, {2, 3}));
    // Both entities spawn before the one tower reports ready, and only then is either of them
    // placed.
    EXPECT_EQ(order, "ssrpp");
    EXPECT_NEAR(std::abs(At({2, 2}).Object().Forward().z + 1), 0, 0.01f) << "it faces away from a link above";
}

TEST_F(Board, AnInterconnectorStoredAsDrawingTakesOneCell) {
    TestLevel board;
    board.Add<SwedenDefinition>(EntityTypes::SwedenConsuming, {4, 4});
    Begin(board);
    EXPECT_THAT(GetGrid().Excludes(), testing::ElementsAre(Point(4, 4)));
    EXPECT_EQ(At({4, 4}).Object().GetComponents<BoxCollider>().size(), 1u);
}

TEST_F(Board, QueriesMatchTheOriginCellAndTheKindAskedFor) {
    TestLevel board;
    board.Add<DecorDefinition>(EntityTypes::LargeForest, {5, 5});
    Begin(board.House({4, 5}, 5).Tower({4, 4}).Tower({3, 4}));
    EXPECT_EQ(Entities().GetEntityOnBoardAt(6, 6), nullptr);
    EXPECT_EQ(Entities().GetEntityAt(4.0f, 5.0f), &At({4, 5}));
    // A position between cells is not rounded to a neighbour: 4.5 finds nothing although the house
    // stands at 4.
    EXPECT_EQ(Entities().GetEntityAt(4.5f, 5.0f), nullptr);
    // The forest at {5, 5} and the tower at {4, 4} share an edge with the house. The tower at {3,
    // 4} touches only its corner and does not count. Asking for circuit entities leaves the forest
    // out too.
    EXPECT_EQ(Entities().CountNeighbours<IGameEntityBehaviour>(Point(4, 5)), 2);
    EXPECT_EQ(Entities().CountNeighbours<ICircuitEntityBehaviour>(Point(4, 5)), 1);
}

}  // namespace
}  // namespace Corvane::Testing
