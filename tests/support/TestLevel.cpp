#include "support/TestLevel.h"

namespace Corvane::Testing {
namespace {

void AddOffset(ICircuitEntityDefinition& record, Point offset) {
    auto& offsets = record.Connections();
    if (std::ranges::count(offsets, offset) == 0) *std::ranges::find(offsets, Point::zero) = offset;
}

}  // namespace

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
