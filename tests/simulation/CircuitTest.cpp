/*
 * Builds small circuits on a lattice of points, drives them by frames or by direct calls to
 * Analyze and Run, and checks the resulting currents, levels and logged reports. Elements join
 * wherever their end points coincide, so the coordinates in a test are its wiring. An analysis has
 * to come before a step can give currents, so the shared helper runs two frames.
 */
#include "engine/host/HeadlessRun.h"
#include "framework/PlexaTime.h"
#include "simulation/Simulator.h"
#include "simulation/circuit/Ground.h"
#include "simulation/circuit/Switch.h"
#include "simulation/circuit/Transformer.h"
#include "simulation/circuit/Voltage.h"
#include "support/AllocationCounter.h"
#include "support/LogCapture.h"
#include "support/circuit/Network.h"

#include <gmock/gmock.h>

namespace Corvane::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// Each entry of its two rows is a number, but eliminating the first row from the second overflows.
class Overflowing : public CircuitElement {
public:
    using CircuitElement::CircuitElement;

    // One of 3e38 and -3e38 is subtracted from the other, which gives 6e38 in size. That is past
    // the largest float, about 3.4e38, so the second pivot becomes infinite.
    void Stamp() override {
        constexpr float huge = 3e38f;
        Sim::Stamp& stamp = circuit->GetStamp();
        stamp.Matrix(nodes[0], nodes[0], 1);
        stamp.Matrix(nodes[0], nodes[1], huge);
        stamp.Matrix(nodes[1], nodes[0], 1);
        stamp.Matrix(nodes[1], nodes[1], -huge);
    }
};

class CircuitTest : public testing::Test {
protected:
    template <class T> T& Add(Point from, Point to) { return *circuit.AddElement<T>(from, to, nullptr); }

    Resistor& AddResistor(Point from, Point to, float resistance) {
        Resistor& resistor = Add<Resistor>(from, to);
        resistor.SetResistance(resistance);
        return resistor;
    }

    // For {3, 0} the element runs to {4, 1} and the ground from there to {5, 2}, which leaves {3,
    // 0} itself free for links.
    template <class T> T& AddGrounded(Point point) {
        Add<Ground>(point + Point::one, point + Point(2, 2));
        return Add<T>(point, point + Point::one);
    }

    // A plant of 2 linked to a house that asks for 50.
    ResistorPower& AddVillage() {
        AddGrounded<Current>({0, 0}).SetCurrentValue(2);
        auto& house = AddGrounded<ResistorPower>({3, 0});
        // The resistance follows as voltage squared over power: 0.1 * 0.1 / 50 = 0.0002.
        house.SetNominalVoltage(0.1f);
        house.SetNominalPower(50);
        Add<Resistor>({0, 0}, {3, 0});
        return house;
    }

    // The frame that analyses and the frame that steps.
    void Solve() {
        simulator.Update();
        simulator.Update();
    }

    void ExpectReport(const std::string& text) {
        Solve();
        EXPECT_THAT(log.problems, HasSubstr("Simulator.Err: " + text));
    }

    HeadlessRun run;
    Support::LogCapture log;
    Simulator simulator;
    Circuit& circuit = simulator.GetCircuit();
};

TEST_F(CircuitTest, AFrameEitherAnalysesOrStepsAndAPausedOneOnlyAnalyses) {
    const ResistorPower& house = AddVillage();
    PlexaTime::Pause();
    Solve();
    EXPECT_FALSE(circuit.NeedAnalyzing());
    EXPECT_EQ(house.GetCurrent(), 0);

    PlexaTime::Start();
    circuit.SetNeedAnalyzing(true);
    simulator.Update();
    EXPECT_EQ(house.GetCurrent(), 0);
    simulator.Update();
    // The house is the only way back for the plant's 2. The sign is negative because the current
    // runs from the house's grounded end to {3, 0}.
    EXPECT_NEAR(house.GetCurrent(), -2, 0.001);
    EXPECT_FLOAT_EQ(house.Resistance(), 0.0002f);
}

TEST_F(CircuitTest, ANewDemandNeedsNoAnalysisAndAnIdleHouseAsksOnlyOnce) {
    ResistorPower& first = AddVillage();
    auto& second = AddGrounded<ResistorPower>({6, 0});
    second.SetNominalVoltage(0.1f);
    Add<Resistor>({3, 0}, {6, 0});
    Solve();

    second.SetNominalPower(150);
    simulator.Update();
    // At equal voltages the conductances stand as 50 to 150, so the plant's 2 splits into 0.5 and
    // 1.5. One frame was enough, so it was a step.
    EXPECT_NEAR(first.CurrentAbs(), 0.5, 0.01);

    for (int frame = 0; frame < 2; ++frame) {
        // If each setting of 0 asked for an analysis, both frames would be spent on analyses and
        // no step would bring the first house from 0.5 to 2.
        second.SetNominalPower(0);
        simulator.Update();
    }
    EXPECT_NEAR(first.CurrentAbs(), 2, 0.01);
}

TEST_F(CircuitTest, PartsWithNoWayToGroundDoNotStopTheRest) {
    const ResistorPower& house = AddVillage();
    // Towers between a plant and a house that are both switched off, and a running plant that nobody draws from.
    std::vector<const Resistor*> idle;
    for (int x = 0; x < 9; x += 3) idle.push_back(&Add<Resistor>({x, 6}, {x + 3, 6}));
    AddGrounded<Current>({0, 9});
    idle.push_back(&Add<Resistor>({0, 9}, {3, 9}));
    Solve();
    EXPECT_THAT(log.problems, IsEmpty());
    EXPECT_NEAR(house.CurrentAbs(), 2, 0.001);
    // Beside the links' conductance a weak tie to ground would vanish in rounding, and leave them at no definite level.
    for (const Resistor* line : idle) {
        EXPECT_EQ(line->GetVoltageForPost(0), 0);
        EXPECT_EQ(line->GetVoltageForPost(1), 0);
    }
}

TEST_F(CircuitTest, SteppingAllocatesNothing) {
    const Network network(circuit, NetworkShape::Mesh, 128, 1);
    circuit.Analyze();
    // Counting starts after the network is built and analysed. The demands cover both a change, 5
    // to 6, and a repeat, 6 to 6.
    const Support::AllocationCounter allocations;
    for (const float demand : {5.0f, 6.0f, 6.0f}) {
        network.houses.front()->SetNominalPower(demand);
        EXPECT_TRUE(circuit.Run(1));
    }
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(CircuitTest, AFullMeshWithNoWayRoundIsSearchedOnce) {
    const Network network(circuit, NetworkShape::Mesh, 16 * 16, 1);
    Solve();
    EXPECT_THAT(log.problems, IsEmpty());

    // Nothing else touches {-1, 0}, so no route through the mesh leads back to the source. The
    // report shows coordinates times 16, hence -16.
    Add<Current>({0, 0}, {-1, 0}).SetCurrentValue(1);
    ExpectReport("Simulator.AnalyzeCircuit: No path for current source! Element: "
                 "CircuitElement {type:CURRENT, p1.x: 0, p1.y: 0 p2.x: -16, p2.y: 0}");
    EXPECT_TRUE(circuit.NeedAnalyzing());
}

TEST_F(CircuitTest, ReportsALoopOfWires) {
    Add<Wire>({0, 0}, {1, 0});
    Add<Wire>({1, 0}, {1, 1});
    Add<Wire>({1, 1}, {0, 0});
    ExpectReport("Simulator.AnalyzeCircuit: Voltage source/wire loop with no resistance!");
}

TEST_F(CircuitTest, ReportsAPointGroundedTwice) {
    Add<Ground>({0, 0}, {1, 0});
    Add<Ground>({0, 0}, {0, 1});
    ExpectReport("Matrix error Element: ");
}

// With a frame time of 0 its coils conduct nothing.
TEST_F(CircuitTest, ReportsASingularMatrixFromTheAnalysisOrFromTheStep) {
    Add<Transformer>({0, 9}, {2, 9});
    ExpectReport("Singular matrix!");

    AddVillage();
    // With a house on the board the same coils pass the analysis, and only the step finds the
    // matrix singular, which Run tells by returning false.
    circuit.Analyze();
    ASSERT_FALSE(circuit.NeedAnalyzing());
    EXPECT_FALSE(circuit.Run(0));
}

TEST_F(CircuitTest, ReportsAnInfiniteConductanceAndAnalysesAgain) {
    // 1e-20 squared over 50 is 2e-42, which a float still tells from 0, but its inverse of 5e41 is
    // out of range and becomes infinite.
    AddVillage().SetNominalVoltage(1e-20f);
    ExpectReport("nan/infinite matrix!");
    EXPECT_THAT(log.text, HasSubstr("bad resistance "));
    EXPECT_TRUE(circuit.NeedAnalyzing());
}

TEST_F(CircuitTest, ReportsLinearFactorsThatAreNoNumbersAndAnalysesAgain) {
    Add<Overflowing>({0, 0}, {1, 0});
    Solve();
    EXPECT_THAT(log.problems, Not(HasSubstr("Singular matrix!")));
    EXPECT_THAT(log.problems, HasSubstr("Simulator.Err: nan/infinite matrix!"));
    EXPECT_TRUE(circuit.NeedAnalyzing());
}

TEST_F(CircuitTest, ReportsASolutionThatIsNoNumberAndKeepsTheLastOne) {
    const ResistorPower& house = AddVillage();
    Solve();
    // The value of a current source enters the right side only, so the matrix stays good and just
    // the solution turns into nan.
    static_cast<Current&>(*circuit.GetElement({0, 0}, {1, 1})).SetCurrentValue(std::nanf(""));
    ExpectReport("Convergence failed!");
    // Unlike a bad matrix, a failed solution asks for no new analysis, and the house keeps the
    // current of the last good step.
    EXPECT_FALSE(circuit.NeedAnalyzing());
    EXPECT_NEAR(house.CurrentAbs(), 2, 0.001);

    // A step that gives up ends only itself: with time to spare, every further step tries again.
    log.problems.clear();
    EXPECT_TRUE(circuit.Run(60));
    EXPECT_EQ(Occurrences(log.problems, "Convergence failed!"), 5);
    EXPECT_NEAR(house.CurrentAbs(), 2, 0.001);
}

TEST_F(CircuitTest, AVoltageReachesAWireOnlyThroughAClosedSwitch) {
    Add<Voltage>({0, 0}, {1, 0});
    auto& breaker = Add<Switch>({1, 0}, {2, 0});
    const Wire& wire = Add<Wire>({2, 0}, {3, 0});
    Solve();
    // A wire has no drop of its own, so this is the level of its points, passed on from a source
    // that was left at its preset 220.
    EXPECT_FLOAT_EQ(wire.VoltageDiff(), 220);

    breaker.Toggle();
    circuit.SetNeedAnalyzing(true);
    Solve();
    EXPECT_THAT(log.problems, IsEmpty());
    EXPECT_EQ(wire.VoltageDiff(), 0);
}

TEST_F(CircuitTest, AnAlternatingSourceFollowsTheGameClock) {
    SceneObject::Create("Clock").AddComponent<PlexaTimeBehaviour>();
    auto& source = Add<Voltage>({0, 0}, {1, 0});
    // The wave has frequency 0.5, amplitude 10 and offset 1, hence 1 + 10 * sin(2 * pi * 0.5 * t):
    // 11 at t = 0.5 and -9 at t = 1.5.
    source.Init(0, 0, 1, 0, Waveform::AC, 0.5f, 10, 1, 0);
    simulator.Update();
    for (int frame = 0; frame < 40; ++frame) {
        run.Frames();
        simulator.Update();
        ASSERT_NEAR(source.VoltageDiff(), 1 + 10 * std::sin(PlexaTime::time() * pi), 0.001);
    }
}

TEST_F(CircuitTest, ATransformerPassesACurrentToItsShortedCoil) {
    SceneObject::Create("Clock").AddComponent<PlexaTimeBehaviour>();
    run.Frames(3);
    auto& transformer = Add<Transformer>({0, 0}, {4, 0});
    transformer.Init(0, 0, 4, 0, 4, 2, 0, 0, 0.999f);
    Add<Current>({0, 2}, {0, 0}).SetCurrentValue(6);
    const Resistor& load = AddResistor({4, 0}, {4, 2}, 0.01f);
    // No conductor joins the two coils, so each side needs a ground of its own.
    Add<Ground>({0, 2}, {0, 3});
    Add<Ground>({4, 2}, {4, 3});
    Solve();
    EXPECT_NEAR(transformer.Current0(), 6, 0.01);
    EXPECT_NEAR(load.GetCurrent(), 3, 0.01) << "twice the turns, half the current";
}

TEST_F(CircuitTest, TheRegistryRefusesDuplicatesAndNarrowTransformers) {
    Add<Resistor>({1, 1}, {2, 1});
    // The ends are swapped, but the pair of points is the same, so it counts as a duplicate.
    EXPECT_EQ(circuit.AddElement<Resistor>(2, 1, 1, 1, nullptr), nullptr);
    EXPECT_EQ(circuit.AddElement<Transformer>(3, 0, 3, 4, nullptr), nullptr);
    EXPECT_THAT(log.problems, HasSubstr("needs to be ar least 1 unit in width. Returning null"));
    EXPECT_EQ(circuit.NumCircuitElements(), 1);
}

TEST_F(CircuitTest, TheRegistryFindsAndGroupsElementsByTheirEndPoints) {
    auto* first = &Add<Resistor>({0, 0}, {1, 0});
    auto* second = &Add<Resistor>({5, 5}, {6, 5});
    auto* loop = &Add<Resistor>({9, 9}, {9, 9});
    auto* bridge = &Add<Resistor>({1, 0}, {5, 5});
    auto* spur = &Add<Resistor>({0, 0}, {0, 1});
    // The walk starts at the element added first and reaches the others through shared points:
    // spur at {0, 0}, bridge at {1, 0}, then second at {5, 5}.
    EXPECT_THAT(circuit.GetCircuits(), ElementsAre(ElementsAre(first, spur, bridge, second), ElementsAre(loop)));
    EXPECT_EQ(circuit.CountElementsAt({9, 9}), 1);
    // An element with both ends at one point is listed once for each end, though it is counted
    // once.
    EXPECT_EQ(circuit.GetElements({9, 9}).size(), 2u);

    // One end of second goes to {9, 9}, where it meets loop. Removing what touches {1, 0} takes
    // out first and bridge and leaves spur alone.
    circuit.MoveElement(*second, {9, 9});
    circuit.RemoveElementsAt({1, 0});
    EXPECT_THAT(circuit.GetCircuits(), ElementsAre(ElementsAre(second, loop), ElementsAre(spur)));
    EXPECT_FALSE(circuit.Run(0)) << "the last analysis knew elements that are gone";
}

}  // namespace
}  // namespace Corvane::Testing
