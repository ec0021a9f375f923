#include "support/TestLevel.h"

#include "simulation/Grid.h"

namespace Corvane::Testing {
namespace {

void AddOffset(ICircuitEntityDefinition& record, Point offset) {
    auto& offsets = record.Connections();
    if (std::ranges::count(offsets, offset) == 0) *std::ranges::find(offsets, Point::zero) = offset;
}

}  // namespace

TestLevel TestLevel::Crowded(int entities) {
    constexpr int side = 48, spacing = 4;
    constexpr float demand = 0.2f;
    TestLevel crowded;
    crowded.level->grid = std::make_shared<Grid>(side, side, 1, 1, 2, 2);
    crowded.Plant({0, 0}, std::round(demand * static_cast<float>(entities) / spacing));
    const auto extend = [&](Point from, Point step) {
        if (std::ssize(crowded.level->stage) == entities) return;
        const Point to = from + step;
        if (to.x % spacing == 0 && to.y % spacing == 0) crowded.House(to, demand);
        crowded.Line(from, to);
    };
    for (int y = 0; y < side; ++y) {
        for (int x = 0; y % spacing == 0 && x < side; ++x) extend({x, y}, Point::right);
        extend({0, y}, Point::up);
    }
    return crowded;
}

TestLevel& TestLevel::Plant(Point cell, float production) {
    auto& plant = Add<ProducerDefinition>(EntityTypes::HydroPlant, cell);
    plant.SetMaxProduction(100);
    plant.SetProductionPercentage(production / 100);
    plant.SetUserEditable(true);
    return *this;
}

TestLevel& TestLevel::House(Point cell, float demand, EntityType type) {
    auto& house = Add<ConsumerDefinition>(type, cell);
    house.SetMaxConsumption(demand);
    house.SetConsumptionPercentage(1);
    return *this;
}

TestLevel& TestLevel::Tower(Point cell, EntityType type) {
    auto& tower = Add<CableDefinition>(type, cell);
    if (type == EntityTypes::MediumTower) tower.maxCapacity *= 2;
    if (type == EntityTypes::LargeTower) tower.maxCapacity *= 4;
    return *this;
}

TestLevel& TestLevel::Transformer(Point cell) {
    Add<TransformerDefinition>(EntityType::TRANSFORMER, cell);
    return *this;
}

TestLevel& TestLevel::Line(Point from, Point to, EntityType tower) {
    if (!At(from)) Tower(from, tower);
    for (Point cell = from; cell != to;) {
        const Point step = cell.x != to.x ? Point(cell.x < to.x ? 1 : -1, 0) : Point(0, cell.y < to.y ? 1 : -1);
        AddOffset(*At(cell), step);
        cell += step;
        if (!At(cell)) Tower(cell, tower);
        AddOffset(*At(cell), -step);
    }
    return *this;
}

ICircuitEntityDefinition* TestLevel::At(Point cell) const {
    const auto found = std::ranges::find(level->stage, cell, &IGameEntityDefinition::Coord);
    return found == level->stage.end() ? nullptr : dynamic_cast<ICircuitEntityDefinition*>(found->get());
}

}  // namespace Corvane::Testing
