/*
 * Loads whole game boards and checks how entities become circuit elements, how supply and demand
 * are shared, and which frequency results. Levels are given in cells, while elements lie on a
 * lattice with three points to a cell. Tests change the board by building, linking, switching or
 * deleting, then read currents, circuit groups and connection records.
 */
#include "entities/behaviours/CableBehaviour.h"
#include "entities/behaviours/IConsumer.h"
#include "entities/behaviours/IProducer.h"
#include "entities/behaviours/SwedenBehaviour.h"
#include "framework/ColorManager.h"
#include "simulation/CircuitMonitor.h"
#include "simulation/ConnectionManager.h"
#include "simulation/HzMonitor.h"
#include "simulation/Simulator.h"
#include "simulation/circuit/Circuit.h"
#include "support/BoardTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Corvane::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;

class Wiring : public BoardTest {
protected:
    // Runs after each test body, while the base class and its log still exist, so a simulator
    // error fails a test that never looks for one.
    ~Wiring() override { EXPECT_THAT(log.problems, Not(HasSubstr("Simulator.Err"))); }

    Circuit& GetCircuit() const { return game.Modules().simulator->GetCircuit(); }
    // The result is null for an entity that belongs to no circuit, such as a tower without links.
    std::shared_ptr<CircuitData> CircuitAt(Point cell) const {
        return game.Modules().simulator->GetCircuitMonitor().GetCircuit(&At(cell));
    }
    float OverallHz() const { return game.Modules().hzMonitor->Hz(); }

    // Each as "type from-x,y to-x,y", on the lattice.
    std::vector<std::string> Elements() const {
        std::vector<std::string> texts;
        for (const auto& element : GetCircuit().Elements())
            texts.push_back(fmt::format("{} {},{} {},{}", static_cast<int>(element->Type()), element->From().x,
                                        element->From().y, element->To().x, element->To().y));
        return texts;
    }

    void AddInterconnector(TestLevel& level, Point cell) {
        auto& record = level.Add<SwedenDefinition>(EntityType::SWEDEN, cell);
        record.SetMaxProduction(20);
        record.SetMaxConsumption(20);
    }
};

TEST_F(Wiring, HousesShareAShortageByTheirDemands) {
    // The plant makes 15 for a demand of 30, so each house gets half. The frequency moves by 0.05
    // for each unit of difference: 50 + 0.05 * (15 - 30) = 49.25.
    Load(TestLevel().Plant({5, 2}, 15).House({2, 2}, 10).House({8, 2}, 20).Line({2, 2}, {8, 2}));
    EXPECT_NEAR(Supplied({2, 2}), 5, noise);
    EXPECT_NEAR(Supplied({8, 2}), 10, noise);
    EXPECT_NEAR(CurrentAt({7, 2}), 10, noise);
    EXPECT_FLOAT_EQ(OverallHz(), 49.25f);
}

TEST_F(Wiring, PlantsShareADemandByTheirProductions) {
    Load(TestLevel().Plant({2, 2}, 10).Plant({10, 2}, 30).House({6, 2}, 20).Line({2, 2}, {10, 2}));
    EXPECT_FLOAT_EQ(At<IProducer>({2, 2}).Data().ActualProduction(), 5);
    EXPECT_NEAR(CurrentAt({4, 2}), 5, noise);
    EXPECT_NEAR(CurrentAt({8, 2}), 15, noise);

    const auto circuit = CircuitAt({6, 2});
    // The percentage is of a maximum of 100, not of the 30 that the level set. The plants now make
    // 10 + 10 = 20, just the demand, and the frequency is 50.
    At<IProducer>({10, 2}).Data().SetProductionPercentage(0.1f);
    EXPECT_EQ(CircuitAt({6, 2}), circuit) << "a new setting keeps the grouping";
    EXPECT_FLOAT_EQ(circuit->Hz, 50);
}

TEST_F(Wiring, TheOverallFrequencyIsTheMeanOfTheCircuitsWithBothSupplyAndDemand) {
    Load(TestLevel()
             .Plant({2, 2}, 12)
             .House({5, 2}, 20)
             .Line({2, 2}, {5, 2})
             .Plant({2, 6}, 22)
             .House({5, 6}, 10)
             .Line({2, 6}, {5, 6})
             .Plant({2, 10}, 50)
             .House({8, 10}, 5));
    EXPECT_FLOAT_EQ(CircuitAt({5, 2})->Hz, 49.6f);
    EXPECT_FLOAT_EQ(CircuitAt({5, 6})->Hz, 50.6f);
    EXPECT_EQ(CircuitAt({2, 10})->Hz, infinity);
    EXPECT_EQ(CircuitAt({8, 10})->Hz, 0);
    // The mean of 49.6 and 50.6. The lone plant's infinity and the lone house's 0 are left out, as
    // either would spoil it.
    EXPECT_FLOAT_EQ(OverallHz(), 50.1f);

    Messenger::Dispatch(CUnloadLevel{});
    Settle();
    EXPECT_EQ(OverallHz(), HzMonitor::minHz);
}

TEST_F(Wiring, TheBalancedBandIncludesItsLimits) {
    const HzMonitor& monitor = *game.Modules().hzMonitor;
    const ColorManager& colors = *game.Modules().colors;
    const auto status = [](float made, float used) { return HzMonitor::GetStatus(HzMonitor::CalculateHz(made, used)); };
    // A difference of 4 moves the frequency by 0.2, so the band runs from 49.8 to 50.2. With 5.9
    // the result is 50.205, just outside.
    EXPECT_EQ(status(10, 6), HzBalanceStatus::Balanced);
    EXPECT_EQ(status(6, 10), HzBalanceStatus::Balanced);
    EXPECT_EQ(status(0, 0), HzBalanceStatus::Balanced);
    EXPECT_EQ(status(10, 5.9f), HzBalanceStatus::Over);
    EXPECT_EQ(status(5.9f, 10), HzBalanceStatus::Under);
    EXPECT_EQ(HzMonitor::CalculateHz(100, 10), HzMonitor::maxHz);
    EXPECT_EQ(monitor.GetHzColor(49.8f), Color(colors.green));
    EXPECT_EQ(monitor.GetHzColor(HzMonitor::noHz), Color(colors.black));
    EXPECT_EQ(monitor.GetHzColor(30), Color(colors.hzMaxUnder));
}

TEST_F(Wiring, DummyGroundsStandInUntilAPlantMeetsAHouse) {
    Load(TestLevel().Plant({3, 2}, 10).House({5, 2}, 10));
    // Cell {3, 2} lies at 9,6 and cell {5, 2} at 15,6. Each entity has its own element and a
    // ground one step further on. The extras are the one from 9,6 to 10,6 for the plant, and the
    // two that meet at 16,6 for the house.
    EXPECT_THAT(Elements(), ElementsAre("100 10,7 11,8", "300 9,6 10,7", "100 9,6 10,6",  //
                                        "100 16,7 17,8", "801 15,6 16,7", "300 16,6 15,6", "100 16,6 17,7"));
    Listener listener;
    std::vector<Point> connected;
    Messenger::AddListener<NEntityConnectedToCircuit>(
        &listener, [&](const NEntityConnectedToCircuit& msg) { connected.push_back(msg.entity->Data().Coord()); });

    Build(EntityTypes::SmallTower, {4, 2}, {3, 2});
    Connect({4, 2}, {5, 2});
    EXPECT_THAT(connected, UnorderedElementsAre(Point(3, 2), Point(5, 2)));
    // The three extras are gone: two elements each for plant and house, plus the two links. The
    // tower adds none of its own.
    EXPECT_EQ(Elements().size(), 6u);
    EXPECT_NEAR(Supplied({5, 2}), 10, noise);
}

TEST_F(Wiring, AnEntityThatLeavesTakesNothingWithItAndLeavesNothingBehind) {
    Load(TestLevel().House({2, 2}, 10).Plant({8, 8}, 10).Line({2, 5}, {3, 5}));
    Switch({2, 2}, false);
    // The cells cover a house that is switched off, a running plant, a tower with a link, and the
    // tower left over from that link.
    for (const Point cell : {Point(2, 2), Point(8, 8), Point(3, 5), Point(2, 5)}) {
        const ICircuitEntityBehaviour& entity = At(cell);
        Delete(cell);
        EXPECT_EQ(entity.GetGround(), nullptr);
        EXPECT_EQ(entity.GetCircuitElement(), nullptr);
        for (int dir = 0; dir < entity.NumConnections(); ++dir) EXPECT_EQ(entity.GetConnection(dir), nullptr);
    }
    EXPECT_THAT(Elements(), ElementsAre());
}

TEST_F(Wiring, ATowerSwitchedOffLosesItsLinksButAHouseKeepsThem) {
    Load(TestLevel().Plant({2, 2}, 10).House({6, 2}, 10).Line({2, 2}, {6, 2}));
    Switch({6, 2}, false);
    EXPECT_EQ(CircuitAt({6, 2})->consumers, 0);
    EXPECT_NEAR(CurrentAt({4, 2}), 0, noise);
    Switch({6, 2}, true);
    EXPECT_NEAR(Supplied({6, 2}), 10, noise);

    Switch({4, 2}, false);
    Switch({4, 2}, true);
    // Switching back on does not restore the tower's links. Its neighbour {5, 2} keeps only the
    // one to the house, which is now cut off from the plant.
    EXPECT_EQ(At({4, 2}).Data().ConnectionCount(), 0);
    EXPECT_EQ(At({5, 2}).Data().ConnectionCount(), 1);
    EXPECT_EQ(CircuitAt({4, 2}), nullptr);
    EXPECT_NEAR(Supplied({6, 2}), 0, noise);
}

TEST_F(Wiring, ACircuitThatIsAllSwitchedOffDoesNotStopAnother) {
    Load(TestLevel()
             .Plant({2, 2}, 10)
             .House({6, 2}, 10)
             .Line({2, 2}, {6, 2})
             .Plant({2, 6}, 10)
             .House({6, 6}, 20)
             .Line({2, 6}, {6, 6}));
    Switch({2, 2}, false);
    Switch({6, 2}, false);
    // 17 of a maximum of 100, short of the house's 20, so the whole 17 arrives.
    At<IProducer>({2, 6}).Data().SetProductionPercentage(0.17f);
    Settle();
    EXPECT_NEAR(Supplied({6, 6}), 17, noise);
}

TEST_F(Wiring, ATowerWithItsUpwardSlotTakenLeavesTheNextLinkToItsNeighbour) {
    Load(TestLevel().Tower({4, 5}).Tower({5, 4}).Tower({4, 4}).Line({4, 4}, {4, 5}).Line({4, 4}, {5, 4}));
    // Slot 0 points up and holds the link to {4, 5}. The link to the right is then kept by {5, 4},
    // in its slot 3 that points left, and not in slot 1 here.
    EXPECT_NE(At<CableBehaviour>({4, 4}).GetResistor(0), nullptr);
    EXPECT_EQ(At<CableBehaviour>({4, 4}).GetResistor(1), nullptr);
    EXPECT_NE(At<CableBehaviour>({5, 4}).GetResistor(3), nullptr);
}

TEST_F(Wiring, TheInterconnectorFeedsTheBoardOrDrawsFromIt) {
    TestLevel level;
    AddInterconnector(level, {10, 2});
    Load(level.Plant({2, 2}, 20).House({6, 2}, 20).Line({2, 2}, {10, 2}));
    auto& interconnector = At<SwedenBehaviour>({10, 2});
    EXPECT_EQ(CircuitAt({6, 2})->producers, 1) << "at rest it does not count";
    const std::size_t elements = Elements().size();

    interconnector.SetProdConsValue(1);
    Settle();
    // Plant and interconnector offer 20 each for a demand of 20, so each gives 10. Below, the
    // plant's 20 meets two demands of 20, and each gets 10.
    EXPECT_NEAR(CurrentAt({8, 2}), 10, noise);

    interconnector.SetProdConsValue(-1);
    Settle();
    EXPECT_NEAR(interconnector.ActualConsumption(), 10, noise);
    EXPECT_NEAR(Supplied({6, 2}), 10, noise);
    EXPECT_EQ(interconnector.CircuitElmProd(), nullptr);
    // The count is the same as at rest, so changing from feeding to drawing leaves no element
    // behind.
    EXPECT_EQ(Elements().size(), elements);
}

TEST_F(Wiring, ARecordHoldsEachOfItsFourNeighboursOnce) {
    Load(TestLevel().Transformer({4, 4}).Transformer({4, 5}));
    ICircuitEntityBehaviour* hub = &At({4, 4});
    for (const Point cell : {Point(4, 3), Point(5, 5), Point(4, 3), Point(4, 5)})
        ConnectionManager::AddRelativeCoord(hub, cell);
    // {5, 5} is diagonal and is refused, and the second {4, 3} is not stored again. Zero marks a
    // free slot.
    EXPECT_THAT(hub->Data().Connections(), ElementsAre(Point::down, Point::up, Point::zero, Point::zero));

    // The record is one-sided: only the hub was given coordinates. It therefore passes as a
    // neighbour of {4, 5}, while {4, 5} does not pass as one of {4, 4}.
    EXPECT_THAT(ConnectionValidator::FilterNeighbours({4, 5}, {hub}), ElementsAre(hub));
    EXPECT_THAT(ConnectionValidator::FilterNeighbours({4, 4}, {&At({4, 5})}), ElementsAre());
}

TEST_F(Wiring, AHouseThatALevelHasBothOnAndBrokenAsksForNothing) {
    TestLevel level;
    level.Plant({2, 2}, 10).House({5, 2}, 10).Line({2, 2}, {5, 2});
    level.Plant({2, 6}, 10).House({5, 6}, 10).Line({2, 6}, {5, 6});
    auto& broken = dynamic_cast<ICircuitEntityDefinition&>(*level.At({5, 2}));
    broken.SetTags(EntityTags::BROKEN);
    broken.SetOn(true);
    Load(level);
    EXPECT_EQ(CircuitAt({5, 2})->consumers, 0);
    // The second board part has no link to the first, and shows that the broken house does not
    // hold up the rest.
    EXPECT_NEAR(Supplied({5, 6}), 10, noise);
}

}  // namespace
}  // namespace Corvane::Testing
