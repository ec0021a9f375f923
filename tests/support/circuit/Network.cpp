#include "support/circuit/Network.h"

#include "engine/math/Random.h"
#include "simulation/circuit/Ground.h"

namespace Corvane::Testing {
namespace {

constexpr int latticeStride = 3;
constexpr int entitiesPerPlant = 12;
constexpr int entitiesPerHouse = 5;

int WidthOf(NetworkShape shape, int entities) {
    if (shape == NetworkShape::Line) return entities;
    if (shape == NetworkShape::Ring) return entities / 2;
    return CeilToInt(std::sqrt(entities));
}

// Cells are always linked along their row; the shapes differ in which of them are linked to the row below.
bool LinksDown(NetworkShape shape, int column, int width, RandomStream& random) {
    if (column == 0 || shape == NetworkShape::Mesh) return true;
    return shape == NetworkShape::Ring ? column == width - 1 : random.Value() < 0.06f;
}

}  // namespace

Network::Network(Circuit& target, NetworkShape shape, int entities, std::uint64_t seed) : circuit(target) {
    const int islands = shape == NetworkShape::Islands ? 3 : 1;
    for (int i = 0; i < islands; ++i) AddIsland(shape, entities / islands, {i * entities, 0}, seed + i);
}

void Network::AddIsland(NetworkShape shape, int entities, Point corner, std::uint64_t seed) {
    const int width = WidthOf(shape, entities);
    std::vector<Point> cells;
    cells.reserve(entities);
    for (int i = 0; i < entities; ++i) cells.push_back(corner + Point(i % width, i / width));
    AddPlantsAndHouses(cells, seed);

    RandomStream random(seed);
    const auto link = [&](int from, int to) {
        links.push_back(circuit.AddElement<Resistor>(cells[from] * latticeStride, cells[to] * latticeStride, nullptr));
    };
    for (int i = 1; i < entities; ++i) {
        if (i % width > 0) link(i, i - 1);
        if (i >= width && LinksDown(shape, i % width, width, random)) link(i, i - width);
    }
}

void Network::AddPlantsAndHouses(std::vector<Point> cells, std::uint64_t seed) {
    RandomStream random(seed);
    const int plantCount = 1 + static_cast<int>(cells.size()) / entitiesPerPlant;
    const int houseCount = 1 + static_cast<int>(cells.size()) / entitiesPerHouse;
    const auto takeCell = [&] {
        const auto chosen = cells.begin() + random.Range(0, static_cast<int>(cells.size()));
        const Point cell = *chosen;
        cells.erase(chosen);
        return cell;
    };

    float demand = 0;
    for (int i = 0; i < houseCount; ++i) {
        ResistorPower& house = *houses.emplace_back(AddGrounded<ResistorPower>(takeCell()));
        house.SetNominalVoltage(0.1f);
        house.SetNominalPower(random.Range(4.0f, 12.0f));
        demand += house.NominalPower();
    }
    for (int i = 0; i < plantCount; ++i)
        plants.emplace_back(AddGrounded<Current>(takeCell()))->SetCurrentValue(demand / static_cast<float>(plantCount));
}

template <class T> std::shared_ptr<T> Network::AddGrounded(Point cell) {
    const Point point = cell * latticeStride;
    circuit.AddElement<Ground>(point, 1, 1, 1, 1, nullptr);
    return circuit.AddElement<T>(point, 0, 0, 1, 1, nullptr);
}

}  // namespace Corvane::Testing
