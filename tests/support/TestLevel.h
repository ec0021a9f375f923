#pragma once

#include "entities/definitions/EntityDefinitions.h"
#include "level/Level.h"

namespace Corvane::Testing {

// Writes a small level for a test, on the editor's empty board:
//   TestLevel().Plant({2, 2}, 20).House({6, 2}, 10).Line({2, 2}, {6, 2}).Text()
// Everything starts switched on, and the weather moves no house.
class TestLevel {
public:
    TestLevel() : level(Level::GetDefaultLevel()) {}

    // One balanced circuit of that many entities, up to 512: a plant, and rows of houses with three towers between each
    // two, each row fed at one end.
    static TestLevel Crowded(int entities);

    // A hydro plant whose wheel runs from 0 to 100.
    TestLevel& Plant(Point cell, float production);
    TestLevel& House(Point cell, float demand, EntityType type = EntityTypes::SmallHouse);
    TestLevel& Tower(Point cell, EntityType type = EntityTypes::SmallTower);
    TestLevel& Transformer(Point cell);
    // Links all cells from one to the other, first along x and then along y, with a tower on each that is still free.
    TestLevel& Line(Point from, Point to, EntityType tower = EntityTypes::SmallTower);

    // An event of its own on the time line, for the caller to fill in.
    template <class Event> Event& Schedule(float percent) {
        const auto event = std::make_shared<Event>();
        auto& entry = *level->timeLine.TimeLineEntries().emplace_back(std::make_shared<TimeLineEntry>());
        entry.time = percent;
        entry.AddEvent(event);
        return *event;
    }

    // A record for the caller to fill in.
    template <class Record> Record& Add(EntityType type, Point cell) {
        const auto record = std::make_shared<Record>();
        record->SetType(type);
        record->SetCoord(cell);
        if constexpr (std::is_base_of_v<ICircuitEntityDefinition, Record>) record->SetOn(true);
        level->stage.push_back(record);
        return *record;
    }
    // The record on a cell, or none.
    ICircuitEntityDefinition* At(Point cell) const;

    std::string Text() const { return level->ToJson(); }

    std::shared_ptr<Level> level;
};

}  // namespace Corvane::Testing
