#pragma once

#include "simulation/circuit/Circuit.h"
#include "simulation/circuit/Current.h"
#include "simulation/circuit/Resistor.h"

namespace Corvane::Testing {

enum class NetworkShape {
    Line,
    Ring,
    Mesh,     // Every cell linked to all its neighbours.
    Comb,     // A trunk with branches and a few cross links, as players build.
    Islands,  // Three combs side by side.
};

// A generated board of plants, houses and towers, entered into a circuit the way the wiring does it but without any
// entities. Each island's plants deliver just what its houses ask for.
class Network {
public:
    Network(Circuit& target, NetworkShape shape, int entities, std::uint64_t seed);

    std::vector<std::shared_ptr<Current>> plants;
    std::vector<std::shared_ptr<ResistorPower>> houses;
    std::vector<std::shared_ptr<Resistor>> links;

private:
    void AddIsland(NetworkShape shape, int entities, Point corner, std::uint64_t seed);
    void AddPlantsAndHouses(std::vector<Point> cells, std::uint64_t seed);
    template <class T> std::shared_ptr<T> AddGrounded(Point cell);

    Circuit& circuit;
};

}  // namespace Corvane::Testing
