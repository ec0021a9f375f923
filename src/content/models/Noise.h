#pragma once

#include <cstdint>

namespace Corvane::Content {

// Repeatable chance for scenery. It stays apart from the game's random source, so that a land looks the same at
// every visit and building it never changes how a level plays.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state(seed) {}
    Dice(std::uint32_t seed, int x, int y);

    float Next();  // 0 up to 1
    float Between(float low, float high) { return low + (high - low) * Next(); }
    float Spread(float reach) { return Between(-reach, reach); }
    bool Chance(float probability) { return Next() < probability; }
    int Below(int count) { return static_cast<int>(Next() * static_cast<float>(count)); }

private:
    std::uint32_t state;
};

// Smooth hills and hollows between 0 and 1, about one unit across.
float Noise(std::uint32_t seed, float x, float y);

// 0 at `from`, 1 at `to`, easing in between; `to` may lie below `from`.
float Ramp(float from, float to, float value);

}  // namespace Corvane::Content
