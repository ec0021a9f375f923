#include "level/LevelCheck.h"

#include "engine/canvas/text/Utf8.h"
#include "engine/platform/Dialogs.h"
#include "entities/MapRects.h"
#include "entities/definitions/CableDefinition.h"
#include "entities/definitions/ConsumerDefinition.h"
#include "entities/definitions/DecorDefinition.h"
#include "entities/definitions/ProducerDefinition.h"
#include "entities/definitions/SwedenDefinition.h"
#include "entities/definitions/TransformerDefinition.h"
#include "framework/D.h"
#include "framework/json/Json.h"
#include "framework/localization/Loc.h"
#include "level/Level.h"
#include "level/events/MessageTrigger.h"
#include "simulation/Direction.h"
#include "simulation/Grid.h"

#include <set>

namespace Corvane::Data {

namespace {

using enum LevelRefused::Reason;

constexpr int refusalTitleText = 4900;
constexpr int refusalButtonText = 4901;

// The lattice needs free points between two cells. The upper limits keep every coordinate far from overflowing.
constexpr int minSubDivision = 2;
constexpr int maxSubDivision = 1024;
constexpr int maxCellSize = 1024;
// Several times what the largest board holds. Every placement searches this list.
constexpr std::size_t maxTakenCells = 16384;

template <class... Args>
void Require(bool holds, LevelRefused::Reason reason, fmt::format_string<const Args&...> why, const Args&... args) {
    if (!holds) throw LevelRefused(reason, fmt::format(why, args...));
}

constexpr bool Within(int value, int min, int max) {
    return value >= min && value <= max;
}

// Where the first byte stands that belongs to no properly written character: the size of the text when there is none.
// The replacement mark itself, written out, is no broken character.
std::size_t FirstBrokenByte(std::string_view text) {
    constexpr std::string_view writtenMark = "\xEF\xBF\xBD";
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (Engine::Utf8::Next(text, offset) == Engine::Utf8::replacementMark &&
            text.substr(start, offset - start) != writtenMark)
            return start;
    }
    return text.size();
}

// Where the first control character stands other than a tab or a line break: the size of the text when there is none.
// Inside a string JSON allows none, and beyond the value they are junk that every download would carry along, six times
// over once they are written out as escapes.
std::size_t FirstControlByte(std::string_view text) {
    constexpr std::string_view spacing = "\t\n\r";
    const auto control = [&](unsigned char byte) { return byte < ' ' && spacing.find(char(byte)) == spacing.npos; };
    return std::size_t(std::ranges::find_if(text, control) - text.begin());
}

// Looks at the text, not at the records, so that no member can be forgotten.
void CheckNumbers(const JsonValue& json, std::string_view key) {
    if (const auto* number = json.As<double>()) {
        Require(std::isfinite(*number), BadNumber, "\"{:.40}\" is not a finite number", key);
    } else if (const auto* list = json.As<JsonValue::List>()) {
        for (const JsonValue& element : *list) CheckNumbers(element, key);
    } else if (const auto* members = json.As<JsonValue::Object>()) {
        for (const JsonMember& member : *members) CheckNumbers(member.value, member.key);
    }
}

std::shared_ptr<Level> Parse(std::string_view text) try {
    JsonReader reader(text, JsonValue::Rest::Refused);
    CheckNumbers(reader.Root(), "");
    std::shared_ptr<Level> level;
    try {
        ReadJson(reader, reader.Root(), level);
    } catch (const JsonError& failure) {
        reader.Record(failure);  // After what went wrong further in, which says more.
    }
    reader.Finish();
    Require(level != nullptr, Unreadable, "The text holds no level");
    return level;
} catch (const JsonError& failure) {
    throw LevelRefused(Unreadable, failure.what());
}

void CheckTemplate(const std::string& name, std::string_view prefix, std::string_view use) {
    Require(name.empty() || name.starts_with(prefix), BadTemplate, "The template \"{:.40}\" is no {}", name, use);
}

void CheckSettings(const GenericLevelData& settings) {
    Require(settings.perfectProgressTime > 0, BadNumber, "The progress time is not positive");
    CheckTemplate(settings.environmentPrefab, LevelCheck::environmentPrefix, "environment");
    CheckTemplate(settings.tutorialPrefab, LevelCheck::tutorialPrefix, "tutorial");
}

void CheckGrid(const Grid& grid) {
    constexpr int maxSide = LevelCheck::maxCellsPerSide;
    Require(Within(grid.columns, 1, maxSide) && Within(grid.rows, 1, maxSide), BadBoard,
            "The grid must have 1 to {} cells a side", maxSide);
    Require(Within(grid.cellWidth, 1, maxCellSize) && Within(grid.cellHeight, 1, maxCellSize), BadBoard,
            "The cell size must be 1 to {}", maxCellSize);
    Require(Within(grid.subDivColumns, minSubDivision, maxSubDivision) &&
                Within(grid.subDivRows, minSubDivision, maxSubDivision),
            BadBoard, "The sub-division must be {} to {}", minSubDivision, maxSubDivision);
    Require(grid.excludes.size() <= maxTakenCells, BadBoard, "The grid lists more than {} taken cells", maxTakenCells);
}

bool TypeFitsClass(const IGameEntityDefinition& record) {
    const std::type_info& kind = typeid(record);
    if (record.HasType(EntityType::SWEDEN)) return kind == typeid(SwedenDefinition);
    if (record.HasType(EntityType::PRODUCER)) return kind == typeid(ProducerDefinition);
    if (record.HasType(EntityType::CONSUMER)) return kind == typeid(ConsumerDefinition);
    if (record.HasType(EntityType::CABLE)) return kind == typeid(CableDefinition);
    if (record.HasType(EntityType::TRANSFORMER)) return kind == typeid(TransformerDefinition);
    return kind == typeid(DecorDefinition);
}

bool IsUnitOrZero(Point offset) {
    return Within(offset.x, -1, 1) && Within(offset.y, -1, 1) && (offset.x == 0 || offset.y == 0);
}

// Building never stores an offset twice. A record that did would have that neighbour linked and drawn twice over.
bool NamesEachNeighbourOnce(const ICircuitEntityDefinition::ConnectionOffsets& offsets) {
    for (auto first = offsets.begin(); first != offsets.end(); ++first) {
        if (*first != Point::zero && std::find(first + 1, offsets.end(), *first) != offsets.end()) return false;
    }
    return true;
}

void CheckEntity(const IGameEntityDefinition& record, const Grid& grid) {
    const auto [x, y] = std::pair(record.Coord().x, record.Coord().y);
    Require(!MapRects::Tiles(record.Type()).empty(), BadRecord, "The entity at ({}, {}) is of no known type", x, y);
    Require(TypeFitsClass(record), BadRecord, "The type of the entity at ({}, {}) does not fit its class", x, y);
    Require(grid.PointWithinGrid(record.Coord()), BadPlace, "The entity at ({}, {}) is off the grid", x, y);
    // A footprint turns only by whole quarters. Any other turn would take cells beside the entity as drawn.
    Require(Within(record.Rotation(), 0, Direction::count - 1), BadNumber,
            "The entity at ({}, {}) is turned {} times, not 0 to {}", x, y, record.Rotation(), Direction::count - 1);

    const std::string& name = record.PrefabName();
    Require(!name.starts_with(LevelCheck::environmentPrefix) && !name.starts_with(LevelCheck::tutorialPrefix),
            BadTemplate, "The template \"{:.40}\" is no entity", name);
    if (const auto* linked = dynamic_cast<const ICircuitEntityDefinition*>(&record)) {
        Require(std::ranges::all_of(linked->Connections(), IsUnitOrZero), BadLinks,
                "A link of the entity at ({}, {}) leads to no neighbouring cell", x, y);
        Require(NamesEachNeighbourOnce(linked->Connections()), BadLinks,
                "The entity at ({}, {}) is linked twice to one neighbour", x, y);
    }
}

void CheckStage(const Level& level) {
    Require(level.stage.size() <= LevelCheck::maxEntities, TooCrowded, "It has more than {} entities",
            LevelCheck::maxEntities);
    std::set<std::pair<int, int>> origins;
    for (const auto& record : level.stage) {
        Require(record != nullptr, BadRecord, "An entity is null");
        CheckEntity(*record, *level.grid);
        const Point origin = record->Coord();
        Require(origins.emplace(origin.x, origin.y).second, BadPlace, "Two entities stand at ({}, {})", origin.x,
                origin.y);
    }
}

void CheckScript(const Level& level) {
    std::size_t count = 0;
    // An empty entry counts as an event too: it is looked at every frame all the same.
    const auto checkEvents = [&](const auto& events) {
        Require(std::ranges::count(events, nullptr) == 0, BadRecord, "An event is null");
        count += std::max<std::size_t>(events.size(), 1);
    };
    for (const auto& entry : level.timeLine.TimeLineEntries()) {
        Require(entry != nullptr, BadRecord, "An entry of the time line is null");
        checkEvents(entry->Events());
    }
    for (const auto& trigger : level.events) {
        Require(trigger != nullptr, BadRecord, "A trigger is null");
        checkEvents(trigger->events);
    }
    Require(count <= LevelCheck::maxEvents, TooCrowded, "It has more than {} events", LevelCheck::maxEvents);
}

}  // namespace

std::shared_ptr<Level> LevelCheck::Read(std::string_view text) {
    Require(text.size() <= maxBytes, TooLarge, "The text is longer than {} bytes", maxBytes);
    // A level is kept and shared as the very bytes that were checked. What it carries beyond its value, or bytes that a
    // reader of UTF-8 would replace, would make the level that another player gets differ from it and from its hash.
    const std::size_t broken = FirstBrokenByte(text);
    Require(broken == text.size(), Unreadable, "The byte at {} is no UTF-8", broken);
    const std::size_t control = FirstControlByte(text);
    Require(control == text.size(), Unreadable, "The byte at {} is a control character", control);
    std::shared_ptr<Level> level = Parse(text);
    CheckSettings(level->levelData);
    CheckGrid(*level->grid);
    CheckStage(*level);
    CheckScript(*level);
    return level;
}

void LevelRefused::Report() const {
    D::Warn("Refused a level:", what());
    Dialogs::ShowAlert(
        {Loc::Get(refusalTitleText), Loc::Get(static_cast<int>(reason)), {{Loc::Get(refusalButtonText)}}});
}

}  // namespace Corvane::Data
