#pragma once

#include <cstdint>

namespace Engine {

// A repeatable stream of random numbers. Content makes its own, so that a wood or a sound is the same at every
// start and takes no numbers from the game's stream.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : state(seed) {}

    std::uint64_t Bits();
    float Value();                      // 0 to 1, both included.
    float Range(float min, float max);  // Both included.
    int Range(int min, int limit);      // The limit is left out; an empty range gives `min`.

private:
    std::uint64_t state;
};

// The game's one source of chance.
namespace Random {
void Seed(std::uint64_t seed);
std::uint64_t Bits();
float Value();
float Range(float min, float max);
int Range(int min, int limit);
}  // namespace Random

}  // namespace Engine
