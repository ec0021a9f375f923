/*
 * Holds the four worlds as compile-time constants, from which PaletteOf picks one. Their figures
 * alter shapes as well as colours: the sea level sets how tall the cliffs are, and the beach width
 * how far sand reaches. A field left out keeps its default, as frozen does in three of them. A
 * terrain repeated in a wilderness takes up more of the range from low ground to high.
 */
#include "content/land/Palette.h"

namespace Corvane::Content {
namespace {

using enum Terrain;

// Beaches are cut at a level of 0.1, so where sand gathers fully, a width of 1.15 carries it about
// 1.05 cells out from the coast.
constexpr Palette meadow{
    .ground = Color::Hex(0x7FA86B),
    .wild = Color::Hex(0x6C9D5C),
    .patch = Color::Hex(0x9DB86A),
    .cliff = Color::Hex(0xB5A283),
    .rock = Color::Hex(0x959A9F),
    .beach = Color::Hex(0xD9C9A0),
    .shallows = Color::Hex(0x72B9B6),
    .sea = Color::Hex(0x3E7F98),
    .river = Color::Hex(0x58A5BC),
    .needles = Color::Hex(0x3F7355),
    .leaves = {Color::Hex(0x5A9650), Color::Hex(0x7DAE52), Color::Hex(0x488552)},
    .shrubs = {Color::Hex(0x55894F), Color::Hex(0x6FA055), Color::Hex(0x86AE5A)},
    .flowers = {Color::Hex(0xF7F5EF), Color::Hex(0xEBD977), Color::Hex(0xE3B4C4)},
    .crops = {Color::Hex(0xD8BE68), Color::Hex(0x9DBB5A), Color::Hex(0xCBA85C)},
    .seaLevel = -0.42f,
    .beachWidth = 1.15f,
    .coniferShare = 0.3f,
    .snowLine = 1.25f,
    .wilderness = {Pasture, Scrub, Woods, Hills, Hills},
};

// The narrower beach reaches about 0.65 cells out at most, and Woods fill the three middle places
// of the wilderness.
constexpr Palette autumn{
    .ground = Color::Hex(0xA39A58),
    .wild = Color::Hex(0x8F9455),
    .patch = Color::Hex(0xC09A58),
    .cliff = Color::Hex(0xA38A70),
    .rock = Color::Hex(0x8F8A84),
    .beach = Color::Hex(0xCDBB96),
    .shallows = Color::Hex(0x6B9A95),
    .sea = Color::Hex(0x3F6F80),
    .river = Color::Hex(0x54909F),
    .needles = Color::Hex(0x42644A),
    .leaves = {Color::Hex(0xC4703F), Color::Hex(0xCFA24E), Color::Hex(0xAE6044)},
    .shrubs = {Color::Hex(0xA86642), Color::Hex(0x7B8448), Color::Hex(0xBD9548)},
    .flowers = {Color::Hex(0xC4703F), Color::Hex(0xD9B45C), Color::Hex(0xAE6044)},
    .crops = {Color::Hex(0xD2B060), Color::Hex(0xA98552), Color::Hex(0xC4853F)},
    .seaLevel = -0.3f,
    .beachWidth = 0.75f,
    .coniferShare = 0.36f,
    .snowLine = 1.25f,
    .wilderness = {Scrub, Woods, Woods, Woods, Hills},
};

// With the sea at -1.15, the cliff below a field at height 0 drops 1.18, against 0.45 in the
// meadow. Its ledge can also stand out farther, since that grows with the drop.
constexpr Palette plateau{
    .ground = Color::Hex(0x7C8F7A),
    .wild = Color::Hex(0x80A46E),
    .patch = Color::Hex(0x9C80A8),
    .cliff = Color::Hex(0x939BA6),
    .rock = Color::Hex(0x8E96A3),
    .beach = Color::Hex(0xB4B7B2),
    .shallows = Color::Hex(0x68A8B4),
    .sea = Color::Hex(0x3B6C8C),
    .river = Color::Hex(0x5C9BB8),
    .needles = Color::Hex(0x406C5A),
    .leaves = {Color::Hex(0x8FA060), Color::Hex(0x74915E), Color::Hex(0xA8A562)},
    .shrubs = {Color::Hex(0x8C7396), Color::Hex(0xA47CA8), Color::Hex(0x5E7A5C)},
    .flowers = {Color::Hex(0xB48CC0), Color::Hex(0xF7F5EF), Color::Hex(0xA47CA8)},
    .crops = {Color::Hex(0x9478A6), Color::Hex(0xA9A878), Color::Hex(0x836E9C)},
    .seaLevel = -1.15f,
    .beachWidth = 0.7f,
    .coniferShare = 0.9f,
    .snowLine = 0.9f,
    .wilderness = {Woods, Scrub, Hills, Hills, Mountains},
};

// Being frozen changes the ground's shape too: the beach rim runs out 0.02 instead of 0.16, and
// the turf's edge takes the patch colour instead of the wild one.
constexpr Palette winter{
    .ground = Color::Hex(0xB9C8D4),
    .wild = Color::Hex(0xCBD8E3),
    .patch = Color::Hex(0xE4ECF3),
    .cliff = Color::Hex(0x66748A),
    .rock = Color::Hex(0x6E7B8E),
    .beach = Color::Hex(0x9FC8DA),
    .shallows = Color::Hex(0x4F89A3),
    .sea = Color::Hex(0x2B4C66),
    .river = Color::Hex(0x6FAAC6),
    .needles = Color::Hex(0x35594F),
    .leaves = {Color::Hex(0xDDE7EE), Color::Hex(0xCEDCE6), Color::Hex(0xE6EDF2)},
    .shrubs = {Color::Hex(0xE0E9F0), Color::Hex(0x54766C), Color::Hex(0xD3DFE9)},
    .flowers = {Color::Hex(0xE4ECF3), Color::Hex(0x8E9CAE), Color::Hex(0xF4F8FC)},
    .crops = {Color::Hex(0xD9E3EC), Color::Hex(0xC9D4DC), Color::Hex(0xD9E3EC)},
    .seaLevel = -0.5f,
    .beachWidth = 1.1f,
    .coniferShare = 1,
    .snowLine = 0.4f,
    .frozen = true,
    .wilderness = {Scrub, Woods, Woods, Hills, Mountains},
};

}  // namespace

const Palette& PaletteOf(Climate world) {
    // The array keeps the order of Climate, whose value is the index. The palettes are static, so
    // the returned reference stays valid for the whole run.
    static constexpr const Palette* palettes[] = {&meadow, &autumn, &plateau, &winter};
    return *palettes[static_cast<int>(world)];
}

}  // namespace Corvane::Content
