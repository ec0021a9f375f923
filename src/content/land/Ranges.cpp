#include "content/land/LandModel.h"
#include "content/land/Relief.h"
#include "content/models/Nature.h"

namespace Corvane::Content {
namespace {

constexpr float narrowest = 0.55f;
constexpr float broadest = 2.4f;
constexpr float heightPerRadius = 1.3f;

struct Site {
    Vec3 foot;
    float radius;
};

// A peak may spread into the wilds around its own cells, but not onto a field or into the water.
std::vector<Site> PossibleSites(const Relief& relief) {
    std::vector<Site> sites;
    relief.inRange.ForEach([&](int x, int y) {
        const float depth = relief.inRange(x, y);
        if (depth == 0) return;
        const float room = std::min({depth + 0.6f, relief.fromField(x, y) + 0.08f, relief.turf(x, y) + 0.1f});
        const float whim = Dice(relief.seed + 9, x, y).Between(0.86f, 1);
        sites.push_back({relief.Flat(x, y), std::min(room, broadest) * whim});
    });
    std::stable_sort(sites.begin(), sites.end(), [](const Site& a, const Site& b) { return a.radius > b.radius; });
    return sites;
}

// The broadest peaks come first, and smaller ones fill what those leave bare.
std::vector<Site> ChooseSites(const Relief& relief) {
    std::vector<Site> chosen;
    for (const Site& site : PossibleSites(relief)) {
        const auto covers = [&](const Site& other) {
            return glm::distance(site.foot, other.foot) < 0.72f * other.radius + 0.42f * site.radius;
        };
        if (std::none_of(chosen.begin(), chosen.end(), covers)) chosen.push_back(site);
    }
    return chosen;
}

// A peak must not hide the fields that lie behind it as the camera sees them.
float HighestAllowed(const Relief& relief, Vec3 foot) {
    constexpr Vec3 away{-0.7071f, 0, 0.7071f};
    constexpr float step = 0.25f, sightLineRise = 0.84f;
    float distance = step;
    while (distance < 5 && relief.Sample(relief.fromField, foot + away * distance) > 0.01f) distance += step;
    return (distance + 0.5f) * sightLineRise;
}

}  // namespace

void AddRanges(ModelBuilder& scenery, const Relief& relief) {
    const Palette& palette = relief.palette;
    Dice dice(relief.seed + 10);
    for (const Site& site : ChooseSites(relief)) {
        const float radius = std::max(site.radius, narrowest);
        const float height = radius * heightPerRadius * dice.Between(0.88f, 1.15f) + relief.OnGround(site.foot).y / 2;
        AddPeak(scenery, dice, site.foot, radius, std::min(height, HighestAllowed(relief, site.foot)),
                {palette.wild, palette.rock, palette.snowLine});
    }
}

}  // namespace Corvane::Content
