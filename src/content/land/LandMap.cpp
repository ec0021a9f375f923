/*
 * Reads a land text into settings and rows, then turns the rows into a raster. Parse peels off the
 * lines, ReadLine tells settings from rows, and the readers it calls throw LandError at the first
 * fault, to which Parse adds the line number. Checks on the whole map wait for the last line,
 * because settings such as the margin may follow the rows.
 */
#include "content/land/LandMap.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

namespace Corvane::Content {
namespace {

// Has to match the values of Terrain except Bridge, since ReadRow casts a sign found here straight
// to the enum.
constexpr std::string_view terrainSigns = ".~=Ton^,\"sLb";
// In the order of Climate, because ReadWorld takes the position as the enum's value.
constexpr std::array<std::string_view, 4> worldNames = {"meadow", "autumn", "plateau", "winter"};
constexpr int longestReach = 8;
constexpr int widestMargin = 16;

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    // If all is blank, the search gives npos and the minimum drops the whole text; below, npos + 1
    // wraps to 0 and yields an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

int ReadNumber(std::string_view text, int highest) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole text, so "12x" fails, as do an empty text and a number too
    // large for an int.
    if (error != std::errc{} || end != text.data() + text.size() || number < 0 || number > highest)
        throw LandError(fmt::format("\"{}\" is no number from 0 to {}", text, highest));
    return number;
}

Climate ReadWorld(std::string_view name) {
    const auto found = std::find(worldNames.begin(), worldNames.end(), name);
    if (found == worldNames.end()) throw LandError(fmt::format("unknown world \"{}\"", name));
    return static_cast<Climate>(found - worldNames.begin());
}

void ReadSetting(LandMap& map, std::string_view key, std::string_view value) {
    if (key == "world")
        map.world = ReadWorld(value);
    else if (key == "seed")
        map.seed = static_cast<std::uint32_t>(ReadNumber(value, 999'999));
    else if (key == "margin")
        map.margin = ReadNumber(value, widestMargin);
    else if (key == "reach")
        map.reach = ReadNumber(value, longestReach);
    else
        throw LandError(fmt::format("unknown setting \"{}\"", key));
}

void ReadRow(std::vector<std::vector<Terrain>>& rows, std::string_view line) {
    std::vector<Terrain> row;
    for (const char sign : line) {
        if (sign == ' ') continue;
        if (terrainSigns.find(sign) == std::string_view::npos) throw LandError(fmt::format("unknown sign '{}'", sign));
        row.push_back(static_cast<Terrain>(sign));
    }
    if (!rows.empty() && row.size() != rows.front().size())
        throw LandError(fmt::format("{} cells, but the first row has {}", row.size(), rows.front().size()));
    rows.push_back(std::move(row));
}

void ReadLine(LandMap& map, std::vector<std::vector<Terrain>>& rows, std::string_view line) {
    // The remark is cut off first, so a colon inside it cannot make the line a setting. No terrain
    // sign is a colon, so a row is not taken for one either.
    line = Trim(line.substr(0, line.find('#')));
    if (const auto colon = line.find(':'); colon != std::string_view::npos)
        ReadSetting(map, Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    else if (!line.empty())
        ReadRow(rows, line);
}

}  // namespace

LandMap LandMap::Parse(std::string_view text) {
    LandMap map;
    std::vector<std::vector<Terrain>> rows;
    for (int lineNumber = 1; !text.empty(); ++lineNumber) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack its newline, hence the minimum.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        try {
            ReadLine(map, rows, line);
        } catch (const LandError& error) {
            throw LandError(fmt::format("line {}: {}", lineNumber, error.what()));
        }
    }
    if (rows.empty()) throw LandError("no map");

    const int width = static_cast<int>(rows.front().size()), height = static_cast<int>(rows.size());
    // With an even count the board's middle falls between two cells, and touches would land half a cell off.
    if (width % 2 == 0 || height % 2 == 0)
        throw LandError(fmt::format("the map is {} x {}, but both must be odd", width, height));
    map.cells = Raster<Terrain>(width, height);
    // The text starts in the north, but y counts from the south, so the rows are flipped: of 9
    // rows, the first becomes y = 8.
    map.cells.Fill(
        [&](int x, int y) { return rows[static_cast<std::size_t>(height - 1 - y)][static_cast<std::size_t>(x)]; });
    // A width of 9 with a margin of 3 leaves 2 columns, the fewest allowed; a margin of 4 leaves
    // 0.
    if (map.Columns() < 2 || map.Rows() < 2) throw LandError("the margin leaves no board");
    return map;
}

std::vector<Point> LandMap::BlockedCells() const {
    std::vector<Point> blocked;
    // Columns and Rows count the steps between cells, so the last index is included: 4 columns are
    // 5 cells across.
    for (int row = 0; row <= Rows(); ++row)
        for (int column = 0; column <= Columns(); ++column)
            if (At(column, row) != Terrain::Field) blocked.push_back({column, row});
    return blocked;
}

}  // namespace Corvane::Content
