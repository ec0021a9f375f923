/*
 * Breaks entities on a three-cell line and follows the repair job, the workers and the spark
 * effects. SetUp begins that line for every test, and tests that need another board begin again
 * over it. Breaking puts up sparks, a request hands out a job that runs on the game clock, and
 * connecting or unloading clears the sparks.
 */
#include "engine/scene/Scene.h"
#include "entities/CableBreakdownManager.h"
#include "entities/EntityRepairer.h"
#include "framework/PlexaTime.h"
#include "simulation/Simulator.h"
#include "simulation/circuit/Circuit.h"
#include "support/BoardTest.h"

namespace Corvane::Testing {
namespace {

// The line from the plant at {2, 2} to the house passes this cell, so the tower carries the
// house's whole supply.
constexpr Point tower{3, 2};
constexpr Point house{4, 2};

class Repair : public BoardTest {
protected:
    void SetUp() override { Begin(TestLevel().Plant({2, 2}, 10).House(house, 10).Line({2, 2}, house)); }

    // Asks over the bus and returns the job that the query brings back, or null when the request
    // is turned down.
    RepairJob* Request(Point cell, float duration) const {
        return Messenger::Ask(QRepairRequest{.entity = &At(cell), .duration = duration}).job;
    }
    static std::vector<Vec3> Sparks() {
        std::vector<Vec3> places;
        for (const SceneObject* effect : Scenes::Find("/OverloadParticles")->Children()) {
            // Effects that are not showing stay among the children, so only active ones are
            // sparks.
            if (effect->ActiveSelf()) places.push_back(effect->Position());
        }
        return places;
    }
};

TEST_F(Repair, ABrokenTowerTakesAWorkerAndHasToBeConnectedAgain) {
    SetStock(CurrencyType::WORKER, 1);
    Break(tower);
    EXPECT_THAT(Sparks(), testing::ElementsAre(CableBreakdownManager::GetPosition(At(tower))));
    const RepairJob* job = Request(tower, 4);
    EXPECT_EQ(Stock(CurrencyType::WORKER), 0);
    EXPECT_EQ(Request(house, 4), nullptr) << "no worker is left";

    game.Wait(2);
    EXPECT_NEAR(job->progress, 0.5f, 0.02f);
    // Connecting a tower that is still under repair has no effect.
    Connect(house, tower);
    EXPECT_EQ(At(tower).Data().ConnectionCount(), 0);

    game.Wait(2);
    EXPECT_EQ(At(tower).Data().Tags(), EntityTags{});
    EXPECT_EQ(Stock(CurrencyType::WORKER), 1);
    // The worker is back and the tags are gone, but the tower lost its links when it broke, so no
    // power flows until both are made anew.
    EXPECT_NEAR(Supplied(house), 0, noise);
    Connect(tower, {2, 2});
    Connect(tower, house);
    EXPECT_NEAR(Supplied(house), 10, noise);
    EXPECT_THAT(Sparks(), testing::IsEmpty());
}

TEST_F(Repair, AHouseKeepsItsLinksAndAnInstantRepairWaitsForTheClock) {
    Break(house);
    // The clock has to stand still before the request, or a repair of length 0 could be over
    // before it is looked at.
    PlexaTime::Pause();
    Settle();
    const RepairJob* job = Request(house, 0);
    Settle();
    EXPECT_EQ(job->progress, 0);
    EXPECT_FALSE(At(house).Data().On());
    PlexaTime::Start();
    Settle();
    // Supply returns without any Connect: unlike a tower, a broken house keeps its links.
    EXPECT_NEAR(Supplied(house), 10, noise);
}

TEST_F(Repair, AnUnloadEndsTheJobsAndLeavesNothingInTheCircuit) {
    for (const Point cell : {tower, house}) {
        Break(cell);
        // 100 seconds are far more than the test runs, so both jobs are still active at the
        // unload.
        Request(cell, 100);
    }
    Messenger::Dispatch(CUnloadLevel{});
    EXPECT_EQ(game.Modules().repairer->ActiveJobs(), 0);
    EXPECT_EQ(game.Modules().simulator->GetCircuit().NumCircuitElements(), 0);
    EXPECT_THAT(Sparks(), testing::IsEmpty());
}

TEST_F(Repair, TheJobOfADeletedTowerSparesTheTowerThatGetsItsObject) {
    // Kept for comparing addresses only, as the object behind it goes back to its pool.
    const ICircuitEntityBehaviour* deleted = &At(tower);
    Break(tower);
    Request(tower, 1);
    Messenger::Dispatch(CDeleteEntity{&At(tower)});
    Point cell = house;
    // Adds towers upwards from the house, each linked to the one before, until the pool hands out
    // the deleted tower's object. The first goes one cell above the house.
    while (&At(cell) != deleted) {
        Messenger::Dispatch(CAddEntity{EntityTypes::SmallTower, cell + Point::up, &At(cell)});
        cell += Point::up;
    }
    // Longer than the deleted tower's job of 1 second. Had the job survived, it would now act on
    // the new tower, whose single link has to remain.
    game.Wait(2);
    EXPECT_EQ(At(cell).Data().ConnectionCount(), 1);
}

TEST_F(Repair, TheSeventeenthEffectTakesTheOldestOnesPlace) {
    TestLevel board;
    // The bound is inclusive, so there is one house more than there are effects. The fixed cell
    // {16, 1} below is the last one as long as MAX_PARTICLES is 16.
    for (int x = 0; x <= CableBreakdownManager::MAX_PARTICLES; ++x) board.House({x, 1}, 5);
    Begin(board);
    for (int x = 0; x <= CableBreakdownManager::MAX_PARTICLES; ++x) Break({x, 1});
    EXPECT_THAT(Sparks(), testing::Contains(At({16, 1}).Object().Position()));
    EXPECT_THAT(Sparks(), testing::Not(testing::Contains(At({0, 1}).Object().Position())));
}

TEST_F(Repair, AConnectionEndsOnlyTheSparksOfItsOwnCell) {
    Begin(TestLevel().House({1, 1}, 5).House({5, 5}, 5));
    // Sends the notice alone, without making a link, so nothing but the handling of the message is
    // tested.
    const auto connected = [&](Point cell) { Messenger::Dispatch(NEntityConnected{.entity = &At(cell)}); };
    Break({1, 1});
    connected({1, 1});
    Break({5, 5});
    // The effect that served {1, 1} may by now be burning at {5, 5}. A second notice for the old
    // cell must not put it out.
    connected({1, 1});
    EXPECT_THAT(Sparks(), testing::ElementsAre(At({5, 5}).Object().Position()));
}

}  // namespace
}  // namespace Corvane::Testing
