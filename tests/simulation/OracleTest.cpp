/*
 * Compares the currents of generated boards with those that ngspice finds for the same network.
 * Each board is analysed and stepped once, written out as a netlist, solved by the external
 * program and read back as node voltages. Currents then follow from Ohm's law, so ngspice has to
 * be on the path.
 */
#include "engine/host/HeadlessRun.h"
#include "simulation/Simulator.h"
#include "support/circuit/Network.h"

#include <cstdlib>
#include <fmt/core.h>
#include <fstream>
#include <gmock/gmock.h>
#include <map>

namespace Corvane::Testing {
namespace {

// ngspice raises resistances as small as a link's to a minimum. Scaling all of them alike leaves the currents as they
// are.
constexpr double resistanceScale = 1e7;

std::string NodeAt(Point point) {
    return fmt::format("n{}_{}", point.x, point.y);
}

std::string Netlist(const Network& network) {
    // SPICE takes the first line of a netlist as its title, so an element placed there would be
    // lost.
    std::string text = "Generated board\n";
    int number = 0;
    for (const auto& plant : network.plants)
        text += fmt::format("I{} {} 0 {}\n", ++number, NodeAt(plant->From()), plant->CurrentValue());
    // A house is a resistor of voltage squared over power, with 0.01 as the square. A power of 5
    // gives 0.002, scaled to 20000. The running number is shared with the links, which keeps the R
    // names distinct.
    for (const auto& house : network.houses)
        text += fmt::format("R{} {} 0 {}\n", ++number, NodeAt(house->From()),
                            0.01 / house->NominalPower() * resistanceScale);
    for (const auto& link : network.links)
        text += fmt::format("R{} {} {} 1\n", ++number, NodeAt(link->From()), NodeAt(link->To()));
    return text + ".control\nset numdgt=15\nop\nprint all\nquit\n.endc\n.end\n";
}

// The node voltages, from lines such as "n3_0 = -1.5e+05".
std::map<std::string, double> SolveWithNgspice(const Network& network) {
    const TemporaryFolder folder;
    // The unnamed stream closes at the end of this statement, so the file is complete before
    // ngspice reads it.
    std::ofstream(folder.Path() + "/board.cir") << Netlist(network);
    const std::string command = fmt::format("cd '{}' && ngspice -b board.cir > voltages.txt 2>&1", folder.Path());
    EXPECT_EQ(std::system(command.c_str()), 0) << "is ngspice installed?";

    std::map<std::string, double> voltages;
    std::ifstream output(folder.Path() + "/voltages.txt");
    for (std::string line; std::getline(output, line);) {
        const std::size_t equals = line.find(" = ");
        if (line.starts_with('n') && equals != std::string::npos)
            voltages[line.substr(0, equals)] = std::stod(line.substr(equals + 3));
    }
    return voltages;
}

void ExpectCurrentsOfNgspice(NetworkShape shape, int entities, double tolerance) {
    SCOPED_TRACE(testing::Message() << entities << " entities");
    const HeadlessRun run;
    const Simulator simulator;
    Circuit& circuit = simulator.GetCircuit();
    const Network network(circuit, shape, entities, entities);
    circuit.Analyze();
    ASSERT_TRUE(circuit.Run(0));

    const auto voltages = SolveWithNgspice(network);
    // A node that ngspice did not print makes at() throw, so a gap in the output cannot pass as 0.
    const auto at = [&](Point point) { return voltages.at(NodeAt(point)); };
    // Links have a scaled resistance of 1, so the difference in voltage is already the current.
    for (const auto& link : network.links)
        EXPECT_NEAR(link->GetCurrent(), at(link->From()) - at(link->To()), tolerance) << link->ToString();
    for (const auto& house : network.houses) {
        // The far end is ground, so this is voltage over the netlist's resistance: -40000 at a
        // power of 5 gives -40000 / 20000 = -2.
        const double expected = at(house->From()) * house->NominalPower() / (0.01 * resistanceScale);
        EXPECT_NEAR(house->GetCurrent(), expected, tolerance) << house->ToString();
    }
}

class Oracle : public testing::TestWithParam<NetworkShape> {};

TEST_P(Oracle, AgreesOnEveryCurrent) {
    ExpectCurrentsOfNgspice(GetParam(), 12, 0.1);
    ExpectCurrentsOfNgspice(GetParam(), 30, 0.1);
    ExpectCurrentsOfNgspice(GetParam(), 128, 0.2);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Oracle,
                         testing::Values(NetworkShape::Line, NetworkShape::Ring, NetworkShape::Mesh, NetworkShape::Comb,
                                         NetworkShape::Islands));

}  // namespace
}  // namespace Corvane::Testing
