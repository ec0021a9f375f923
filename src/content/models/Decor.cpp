/*
 * Composes forests and mountains from conifers and peaks that vary by dice. Forest and Mountain do
 * the work, and the public functions only supply layouts. The dice are seeded with the number of
 * cells or summits, so a model looks the same each time, but adding a cell or another draw changes
 * the whole of it.
 */
#include "content/models/EntityModel.h"
#include "content/models/Nature.h"

namespace Corvane::Content {
namespace {

constexpr PeakPaints mountainPaints{.foot = Color::Hex(0x7E8C76), .rock = Paints::rock, .snowLine = 0.55f};

// A stand of conifers on each of the given cells.
EntityModel Forest(std::initializer_list<Vec3> cells) {
    EntityModel forest;
    Dice dice(static_cast<std::uint32_t>(cells.size()));
    for (const Vec3& cell : cells) {
        const float start = dice.Next();
        for (int tree = 0; tree < 4; ++tree) {
            // Four trees stand a quarter turn apart from a random start. At most 0.32 from the
            // middle, their feet stay inside a cell of side 1.
            const Vec3 foot = cell + OnCircle(start + static_cast<float>(tree) / 4, dice.Between(0.22f, 0.32f));
            const Color needles = Lerp(Paints::pine, Color::Hex(0x5E9156), dice.Next());
            // The first tree of each cell always gets 0.95 and so towers over the others, which
            // stay between 0.55 and 0.8.
            AddConifer(forest.body, dice, foot, tree == 0 ? 0.95f : dice.Between(0.55f, 0.8f), needles);
        }
    }
    return forest;
}

struct Summit {
    float x, z, radius, height;
};

EntityModel Mountain(std::initializer_list<Summit> summits, std::initializer_list<Vec3> trees) {
    EntityModel mountain;
    Dice dice(static_cast<std::uint32_t>(summits.size()));
    for (const Summit& summit : summits)
        AddPeak(mountain.body, dice, {summit.x, 0, summit.z}, summit.radius, summit.height, mountainPaints);
    for (const Vec3& foot : trees) AddConifer(mountain.body, dice, foot, dice.Between(0.36f, 0.5f), Paints::pine);
    // The first summit sets the icon height, so the list must not be empty and the highest peak
    // belongs in front.
    mountain.iconHeight = summits.begin()->height;
    return mountain;
}

}  // namespace

EntityModel SmallForestModel() {
    return Forest({{0, 0, 0}});
}

EntityModel MediumForestModel() {
    // Further cells extend from the origin towards +Z and +X; the model is not centred on its
    // whole area.
    return Forest({{0, 0, 0}, {0, 0, 1}});
}

EntityModel LargeForestModel() {
    return Forest({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}});
}

EntityModel SmallMountainModel() {
    return Mountain({{-0.03f, 0.03f, 0.5f, 0.8f}, {0.24f, -0.2f, 0.25f, 0.34f}}, {});
}

EntityModel MediumMountainModel() {
    // Neighbouring peaks overlap into one massif: the first two are about 1.14 apart, while their
    // radii add up to 1.85.
    return Mountain({{-0.25f, 0.3f, 1.15f, 1.7f},
                     {0.8f, 0.75f, 0.7f, 1.05f},
                     {-0.8f, -0.85f, 0.65f, 0.9f},
                     {0.05f, -0.85f, 0.48f, 0.5f},
                     {0.95f, 0, 0.48f, 0.55f},
                     {-1.05f, 1.05f, 0.45f, 0.5f}},
                    {{0.3f, 0, -1.3f}, {1.35f, 0, -0.3f}, {-0.2f, 0, -1.38f}});
}

EntityModel LargeMountainModel() {
    return Mountain({{-0.1f, 0.2f, 1.4f, 2.25f},
                     {-1.55f, -0.5f, 0.95f, 1.4f},
                     {0.8f, -0.75f, 0.7f, 0.95f},
                     {0, 1.75f, 0.62f, 0.95f},
                     {-0.45f, -0.95f, 0.55f, 0.6f},
                     {1, 0.95f, 0.5f, 0.6f},
                     {-1.05f, 1, 0.48f, 0.55f}},
                    {{0.15f, 0, -1.35f}, {1.38f, 0, 0.1f}, {1.35f, 0, -1.35f}, {-2.25f, 0, -1.3f}, {-1, 0, -1.4f}});
}

}  // namespace Corvane::Content
