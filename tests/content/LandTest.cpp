/*
 * Tests the text format of the maps, then the shape of the land built from each map that ships as
 * a resource. For the latter, Skyline looks straight down on the built triangles and notes the
 * greatest height over each cell, which the last test compares with the terrain that the map names
 * there.
 */
#include "content/land/LandModel.h"
#include "engine/math/Shapes.h"
#include "engine/platform/Resources.h"

#include <gmock/gmock.h>

namespace Corvane::Content {
namespace {

using namespace Engine;
using namespace testing;

TEST(LandMap, NorthIsOnTopAndTheMarginLiesOutsideTheBoard) {
    const LandMap map = LandMap::Parse("# A comment\nworld: winter\r\nmargin: 1\n"
                                       "~ ~ ~ ~ ~ ~ ~\n"
                                       "~ T . . . . ~\n"
                                       "~ . . . . . ~  # Another\n"
                                       "~...=.~\n"
                                       "~ ~ ~ ~ ~ ~ ~");
    EXPECT_EQ(map.world, Climate::Winter);
    // Columns() and Rows() are one less than the number of cells. Seven signs less a margin of 1
    // on both sides leave five cells, numbered 0 to 4.
    EXPECT_EQ(map.Columns(), 4);
    EXPECT_EQ(map.Rows(), 2);
    // Row 0 is the lowest line of the board, so the '=' there is (3, 0) and the T in the top line
    // is (0, 2).
    EXPECT_THAT(map.BlockedCells(), ElementsAre(Point(3, 0), Point(0, 2)));
}

TEST(LandMap, SaysWhatIsWrongWithAText) {
    // Each text stands beside a part of the message it must cause. In the last one, the margin
    // takes two of three columns and rows, and the single cell left is no board.
    const std::pair<const char*, const char*> cases[] = {
        {"seed: 3", "no map"},
        {"...\n.?.\n...", "line 2: unknown sign '?'"},
        {"...\n...\n..", "line 3: 2 cells"},
        {"....\n....\n....", "must be odd"},
        {"world: moon", "unknown world"},
        {"colour: red", "unknown setting"},
        {"reach: -1", "no number"},
        {"margin: 1\n...\n...\n...", "no board"},
    };
    for (const auto& wrong : cases)
        EXPECT_THAT([&] { LandMap::Parse(wrong.first); }, ThrowsMessage<LandError>(HasSubstr(wrong.second)));
}

float Turning(Vec3 a, Vec3 b, Vec3 c) {
    // Twice the area of the triangle as seen from above, positive when it faces up and 0 when it
    // stands upright. The heights of the corners play no part.
    return glm::cross(b - a, c - a).y;
}

// The height of the highest solid thing over the middle of each board cell.
Raster<float> Skyline(const LandMap& map) {
    const LandModel land = LandModel::Build(map);
    // The model has its origin in the middle of the board. Subtracting this moves cell (0, 0) to
    // the zero point, so that whole coordinates are the middles of cells.
    const Vec3 origin(-map.Columns() / 2, 0, -map.Rows() / 2);
    // A cell that nothing covers stays at minus infinity, so a hole in a field fails the test as
    // well.
    Raster<float> skyline(map.Columns() + 1, map.Rows() + 1, -infinity);
    const auto cover = [&](Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
        // Only whole numbers within the triangle's bounds and the board are tried: from 0.4 to
        // 2.3, that is 1 and 2.
        for (int y = std::max(CeilToInt(low.z), 0); y <= std::min(FloorToInt(high.z), map.Rows()); ++y) {
            for (int x = std::max(CeilToInt(low.x), 0); x <= std::min(FloorToInt(high.x), map.Columns()); ++x) {
                const Vec3 middle(x, 0, y);
                // Each share is the weight of one corner, and together they add up to the whole
                // triangle's value. Shares of 1, 1 and 2 with heights 0, 0 and 1 give 2 / 4 = 0.5.
                const Vec3 shares{Turning(middle, b, c), Turning(a, middle, c), Turning(a, b, middle)};
                // The first condition drops triangles that face down or stand upright, and keeps
                // the division from meeting 0. Shares of 0 are let in, so a middle that lies right
                // on an edge between two triangles is not missed.
                if (Turning(a, b, c) > 0 && std::min({shares.x, shares.y, shares.z}) >= 0)
                    skyline(x, y) = std::max(skyline(x, y), glm::dot(shares, Vec3{a.y, b.y, c.y}) / Turning(a, b, c));
            }
        }
    };
    for (const ModelBuilder* piece : {&land.ground, &land.scenery})
        for (const Facet& facet : piece->Facets())
            cover(facet.corners[0] - origin, facet.corners[1] - origin, facet.corners[2] - origin);
    return skyline;
}

// The power overlay lies at height 0, so anything higher would hide it.
TEST(Lands, EveryFieldIsLevelAndBareAndEveryMountainStandsOut) {
    const auto files = Resources::LoadAllTexts("Lands");
    // Without this, a missing folder would let the loop below pass with nothing checked.
    ASSERT_FALSE(files.empty());
    for (const TextAsset& file : files) {
        const LandMap map = LandMap::Parse(file.text);
        const Raster<float> skyline = Skyline(map);
        skyline.ForEach([&](int x, int y) {
            SCOPED_TRACE(file.name + " at " + std::to_string(x) + ", " + std::to_string(y));
            if (map.At(x, y) == Terrain::Field) {
                // A field may sink by a hair, but not rise at all.
                EXPECT_THAT(skyline(x, y), AllOf(Gt(-0.01f), Le(0)));
            } else if (map.At(x, y) == Terrain::Mountains) {
                EXPECT_GT(skyline(x, y), 0.1f);
            }
        });
    }
}

}  // namespace
}  // namespace Corvane::Content
