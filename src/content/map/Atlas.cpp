/*
 * Assembles the campaign map from one picture per world and answers questions about it.
 * Atlas::Load runs AddIsland on the pictures in the order of `worlds`, which puts each island in
 * its own strip of x, then sorts the stops and hangs poles between them. WorldAt turns an x back
 * into a world by the same widths, so both depend on that order.
 */
#include "content/map/Atlas.h"

#include "content/land/Palette.h"
#include "engine/platform/Resources.h"

#include <fmt/core.h>

#include <map>
#include <sstream>
#include <utility>

namespace Corvane::Content {
namespace {

using Kind = Atlas::Stop::Kind;
using namespace Engine;

constexpr std::array<WorldLook, 4> worlds{{
    {"Meadow", 2220, Color::Hex(0x7FB8D9), Color::Hex(0xE8F1EC), WoodenPoleModel},
    {"Autumn", 2221, Color::Hex(0x8FA9C9), Color::Hex(0xF5E0C3), SteelMastModel},
    {"Plateau", 2222, Color::Hex(0x5F7FA8), Color::Hex(0xD5DEE6), SteelMastModel},
    {"Winter", 2223, Color::Hex(0x2F3F6B), Color::Hex(0xE3B9B0), LatticePylonModel},
}};

// Order matters: row and place become the numbers in the level names, so a key inserted here
// renames those after it in its row.
constexpr std::string_view levelKeys[4][10] = {
    {"grunnleggende", "tovara", "tutorial", "lines", "overlast", "supply", "utfall", "overlast2", "overlast3",
     "dobbel"},
    {"overlast4", "puzzle", "narrow", "consumption", "puzzle2", "triple", "sunpanels", "weather", "weather2",
     "puzzle3"},
    {"puzzle4", "weather3", "puzzle5", "tornado", "transformertutorial01", "transformer01", "transformer02",
     "transformer03", "newstorm01", "transformer04"},
    {"newstorm02", "transformer05", "puzzle7", "puzzle8", "puzzle6", "transformer06", "newstorm03", "transformer09",
     "lastLevel01", "puzzle9"},
};

// A span longer than this crosses water, and has a tower on either shore.
constexpr float longestSpan = 4.6f;
// Twice this is 2.6, well under the longest span, so the two towers keep their order along the
// line.
constexpr float shoreDistance = 1.3f;

// Takes the map's own signs out of a picture, which leaves an ordinary land.
void AddIsland(Atlas& atlas, const std::string& picture) {
    const std::map<char, Kind> stopSigns{{'@', Kind::Level}, {'$', Kind::Gate}, {'P', Kind::End}};
    const std::map<char, Atlas::Model> buildingSigns{
        {'c', CottageModel},   {'h', TownHouseModel},  {'A', ApartmentBlockModel}, {'H', HydroPlantModel},
        {'W', WindPlantModel}, {'S', SolarPlantModel}, {'X', InterconnectorModel}};

    std::vector<std::pair<char, Vec2>> signs;
    std::string land;
    std::istringstream lines(picture);
    int row = 0;
    for (std::string line; std::getline(lines, line); land += line + '\n') {
        // These lines still reach LandMap::Parse, because `continue` runs the loop's increment,
        // but they don't count as rows of the picture.
        if (line.empty() || line.find_first_of("#:") != line.npos) continue;
        std::erase(line, ' ');
        for (std::size_t column = 0; column < line.size(); ++column) {
            if (!stopSigns.contains(line[column]) && !buildingSigns.contains(line[column])) continue;
            // The exchange returns the sign and leaves a field in its place, so Parse sees only
            // terrain.
            signs.emplace_back(std::exchange(line[column], char(Terrain::Field)), Vec2(column, row));
        }
        ++row;
    }

    LandMap map = LandMap::Parse(land);
    // Without a sea of its own the land gets no skerries from WithSurroundings.
    map.ownSea = false;
    // Raising the island by its sea level brings the seas of all worlds to height 0. The strip
    // comes from the number of islands so far, so this one may be added only at the end.
    const Vec3 origin{(float(atlas.islands.size()) + 0.5f) * Atlas::worldWidth, -PaletteOf(map.world).seaLevel, 0};
    for (const auto& [sign, cell] : signs) {
        // Pictures count rows downwards while z grows northwards, hence the opposite signs: on 12
        // columns and 8 rows, column 3 of row 1 lies 3 to the west and 3 to the north.
        const Vec3 place = origin + Vec3{cell.x - float(map.Columns()) / 2, 0, float(map.Rows()) / 2 - cell.y};
        if (stopSigns.contains(sign)) atlas.stops.push_back({stopSigns.at(sign), place});
        if (buildingSigns.contains(sign)) atlas.buildings.push_back({buildingSigns.at(sign), place});
    }
    atlas.islands.push_back({std::move(map), origin});
}

std::vector<Vec3> PolesBetween(Vec3 from, Vec3 to) {
    if (glm::distance(from, to) <= longestSpan) return {(from + to) / 2.0f};
    // Height is left out of the direction, so each tower stays level with its own stop. A span of
    // 6 gets them at 1.3 and 4.7.
    const Vec3 step = Normalized(Vec3{to.x - from.x, 0, to.z - from.z}) * shoreDistance;
    return {from + step, to - step};
}

}  // namespace

Atlas Atlas::Load() {
    Atlas atlas;
    for (const WorldLook& world : worlds) {
        AddIsland(atlas, Resources::LoadText("Map/" + std::string(world.picture)).value().text);
    }
    // Stops were collected row by row; the route runs by x. Two stops with the same x would have
    // no defined order.
    std::ranges::sort(atlas.stops, {}, [](const Stop& stop) { return stop.place.x; });
    // Written as i + 1 because size() - 1 would wrap around on an empty list. The poles belong to
    // the stop on the left, and the last stop has none.
    for (std::size_t i = 0; i + 1 < atlas.stops.size(); ++i) {
        Stop& stop = atlas.stops[i];
        const Stop& next = atlas.stops[i + 1];
        if (stop.kind != Kind::End && next.kind != Kind::End) stop.poles = PolesBetween(stop.place, next.place);
    }
    return atlas;
}

const std::array<WorldLook, 4>& WorldLooks() {
    return worlds;
}

const WorldLook& WorldAt(float x) {
    // The clamp gives places beyond either end the first or last world.
    return worlds[Clamp(FloorToInt(x / Atlas::worldWidth), 0, int(worlds.size()) - 1)];
}

std::vector<std::string> CampaignLevels() {
    std::vector<std::string> names;
    for (int world = 1; const auto& keys : levelKeys) {
        for (int number = 1; const std::string_view key : keys) {
            // Gives names such as 02_03_narrow; the number starts again at 1 in each world.
            names.push_back(fmt::format("{:02}_{:02}_{}", world, number++, key));
        }
        ++world;
    }
    return names;
}

Vec3 MapView::Project(Vec3 place, float depth) {
    // Tilts the place and keeps only the resulting height; x is unchanged, and z is replaced by
    // the caller's depth.
    return {place.x, (Euler(-pitch, 0, 0) * place).y + groundLift, depth};
}

}  // namespace Corvane::Content
