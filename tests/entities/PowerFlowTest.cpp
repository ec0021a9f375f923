/*
 * Checks power sharing, frequency, overload trips and the interconnector on boards small enough to
 * work out by hand. A plant's number is what it gives, a house's number what it asks for, and Line
 * joins them through towers whose current can be read by cell. The simulation computes the flows
 * over time, so a test that changes production calls Settle or reconnects before it reads them.
 * Messages are gathered with Record, which has to be called before the event of interest.
 */
#include "entities/behaviours/SwedenBehaviour.h"
#include "framework/PlexaTime.h"
#include "messages/CircuitMessages.h"
#include "messages/EntityMessages.h"
#include "simulation/HzMonitor.h"
#include "support/BoardTest.h"

namespace Corvane::Testing {
namespace {

using PowerFlow = BoardTest;

TEST_F(PowerFlow, AShortageIsSharedByDemandAndDarkensWindows) {
    Begin(TestLevel().Plant({5, 5}, 20).House({8, 5}, 10).House({2, 5}, 30).Line({5, 5}, {8, 5}).Line({5, 5}, {2, 5}));
    // 20 units meet a demand of 10 + 30 = 40, so each house gets half of what it asks for.
    EXPECT_NEAR(Supplied({8, 5}), 5, noise);
    EXPECT_NEAR(Supplied({2, 5}), 15, noise);
    const auto& house = At<ConsumerBehaviour>({2, 5});
    EXPECT_EQ(house.ConsumptionTension()->Tension(), 1);
    // Integer arithmetic, multiplied before it is divided. The divisor is the demand of 30 less
    // the one unit of shortage that the windows overlook.
    EXPECT_EQ(house.Windows().LitCount(), house.Windows().Count() * 15 / 29);

    const auto& windows = Record<NHouseWindowUpdated>();
    // A percentage of 0.39 yields 39 units. The house gets 39 * 30 / 40 = 29.25, which is 0.75
    // short. Tension equals that shortage here, while the 15 missing units above gave just 1.
    At<IProducer>({5, 5}).Data().SetProductionPercentage(0.39f);
    Settle();
    EXPECT_NEAR(house.ConsumptionTension()->Tension(), 0.75f, noise);
    EXPECT_EQ(house.Windows().LitCount(), house.Windows().Count()) << "less than one unit short goes unnoticed";
    EXPECT_THAT(windows, testing::Contains(testing::Field(&NHouseWindowUpdated::status, GenericStatus::ON)));

    house.Data().SetOn(false);
    Settle();
    EXPECT_EQ(house.Windows().LitCount(), 0);
    // With the large house switched off, 39 units face a demand of 10, and the small house is
    // fully supplied.
    EXPECT_NEAR(Supplied({8, 5}), 10, noise);
}

TEST_F(PowerFlow, TwoPlantsShareALoadByWhatTheyCouldGive) {
    Begin(TestLevel().House({5, 5}, 20).Plant({2, 5}, 10).Plant({8, 5}, 30).Line({2, 5}, {5, 5}).Line({8, 5}, {5, 5}));
    EXPECT_NEAR(Supplied({5, 5}), 20, noise);
    // The plants could give 10 + 30 = 40 for a load of 20, so each runs at half: 5 and 15.
    EXPECT_NEAR(CurrentAt({3, 5}), 5, noise);
    EXPECT_NEAR(CurrentAt({7, 5}), 15, noise);
}

TEST_F(PowerFlow, EachCircuitHasItsOwnFrequency) {
    TestLevel board;
    board.Plant({2, 2}, 20).House({5, 2}, 20).Line({2, 2}, {5, 2});
    board.Plant({2, 5}, 10).House({5, 5}, 20).Line({2, 5}, {5, 5});
    board.Plant({2, 8}, 0).House({5, 8}, 20).Line({2, 8}, {5, 8});
    // These two plants have no line and no consumer. One could give 40 and races to the upper
    // limit, the other gives nothing.
    Begin(board.Plant({10, 2}, 40).Plant({10, 5}, 0));
    EXPECT_EQ(At<IProducer>({2, 2}).Hz(), HzMonitor::perfectHz);
    EXPECT_LT(At<IProducer>({2, 5}).Hz(), HzMonitor::underProduction);
    EXPECT_EQ(At<IProducer>({2, 8}).Hz(), 0);
    EXPECT_EQ(At<IProducer>({10, 2}).Hz(), HzMonitor::maxHz);
    EXPECT_EQ(At<IProducer>({10, 5}).Hz(), HzMonitor::noHz);
    EXPECT_NEAR(Supplied({5, 2}), 20, noise);
    EXPECT_NEAR(Supplied({5, 5}), 10, noise);
}

// Builds count separate rows from y = 2 upwards, each sending 40 units through a tower at {3, y},
// which is enough to overload it. The cast is unchecked and relies on Line having put a cable
// record on that cell.
TestLevel WithOverloadedLines(int count) {
    TestLevel board;
    for (int y = 2; y < 2 + count; ++y) {
        board.Plant({2, y}, 40).House({4, y}, 40).Line({2, y}, {4, y});
        static_cast<CableDefinition*>(board.At({3, y}))->overloadDuration = 2;
    }
    return board;
}

TEST_F(PowerFlow, TowersTripAfterTheirOverloadTimeOneASecond) {
    // Recording starts before Begin so that no trip can be missed. The reference stays bound to
    // the growing list, which is why the waits below can poll it.
    const auto& trips = Record<NOverloadedEntity>();
    Begin(WithOverloadedLines(2));
    const float start = PlexaTime::time();
    ASSERT_TRUE(game.WaitUntil([&] { return !trips.empty(); }, 5));
    EXPECT_NEAR(PlexaTime::time() - start, 2, 0.15);
    EXPECT_EQ(trips[0].entity, &At({3, 2}));
    ASSERT_TRUE(game.WaitUntil([&] { return trips.size() == 2; }, 5));
    // Both towers are overloaded from the start and are due after 2 seconds, yet the second
    // follows one second later.
    EXPECT_NEAR(PlexaTime::time() - start, 3, 0.15);

    Settle();
    const auto& tripped = At<CableBehaviour>({3, 2});
    EXPECT_FALSE(tripped.Data().On());
    EXPECT_EQ(tripped.Data().ConnectionCount(), 0);
    // A tripped tower keeps its tension until it is connected again.
    EXPECT_GT(tripped.Tension(), 0);
    EXPECT_NEAR(Supplied({4, 2}), 0, noise);

    // Cut from 40 to 20 units first, since the old flow would overload the tower again once it is
    // reconnected. The house then gets 20 of the 40 it asks for.
    At<IProducer>({2, 2}).Data().SetProductionPercentage(0.2f);
    Connect({3, 2}, {2, 2});
    Connect({3, 2}, {4, 2});
    EXPECT_TRUE(tripped.Data().On());
    EXPECT_EQ(tripped.Tension(), 0);
    EXPECT_NEAR(Supplied({4, 2}), 20, noise);
}

TEST_F(PowerFlow, TensionStandsStillInAPauseAndIsGoneWithTheOverload) {
    Begin(WithOverloadedLines(1));
    game.Wait(1);
    const auto& tower = At<CableBehaviour>({3, 2});
    PlexaTime::Pause();
    // One second of the two has passed. Three more would trip the tower if tension followed the
    // frames instead of the paused clock, so it has to stay near 1 / 2.
    game.Wait(3);
    EXPECT_NEAR(tower.Tension(), 0.5f, 0.1f);
    PlexaTime::Start();
    At<IProducer>({2, 2}).Data().SetProductionPercentage(0.3f);
    Settle();
    EXPECT_EQ(tower.Tension(), 0);
}

TEST_F(PowerFlow, TheInterconnectorFeedsAndDraws) {
    TestLevel board;
    auto& record = board.Add<SwedenDefinition>(EntityType::SWEDEN, {8, 5});
    record.SetMaxProduction(50);
    record.SetMaxConsumption(50);
    // 0.2 of a maximum of 50 feeds in 10 units, which with the plant's 10 just covers the house's
    // 20.
    record.SetProductionPercentage(0.2f);
    Begin(board.House({5, 5}, 20).Plant({2, 5}, 10).Line({2, 5}, {5, 5}).Line({8, 5}, {5, 5}));
    auto& link = At<SwedenBehaviour>({8, 5});
    EXPECT_EQ(link.Data().Type(), EntityTypes::SwedenProducing);
    EXPECT_NEAR(Supplied({5, 5}), 20, noise);

    // A negative value draws: 0.1 of 50 is 5 units. The plant is raised to 25 to carry the house's
    // 20 and these 5, and all of it passes {3, 5}.
    link.SetProdConsValue(-0.1f);
    At<IProducer>({2, 5}).Data().SetProductionPercentage(0.25f);
    Settle();
    EXPECT_EQ(link.ProdConsValue(), -0.1f);
    EXPECT_EQ(link.CircuitElmProd(), nullptr);
    EXPECT_NEAR(link.ActualConsumption(), 5, noise);
    EXPECT_NEAR(CurrentAt({3, 5}), 25, noise);
    EXPECT_NEAR(link.Hz(), 0, noise);

    link.SetProdConsValue(0);
    // Zero counts as consuming, not as producing.
    EXPECT_EQ(link.Data().Type(), EntityTypes::SwedenConsuming);

    link.SetProdConsValue(1.5f);
    Settle();
    EXPECT_EQ(link.CircuitElmCons(), nullptr);
    // 1.5 acts as 1, so the link could give 50 beside the plant's 25 and carries 50 / 75 of the
    // load, about 13.3. Without the cap it would be 75 / 100, or 15.
    EXPECT_NEAR(CurrentAt({7, 5}), 20.0f * 50 / 75, noise);
}

}  // namespace
}  // namespace Corvane::Testing
