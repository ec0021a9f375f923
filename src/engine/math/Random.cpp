#include "engine/math/Random.h"

#include "engine/math/Scalar.h"

namespace Engine {

// The SplitMix64 generator: every seed is a good one, and its numbers do not depend on the standard library.
std::uint64_t RandomStream::Bits() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    return float(Bits() >> 40) / float(0xFFFFFF);
}

float RandomStream::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

int RandomStream::Range(int min, int limit) {
    if (limit <= min) return min;
    return int(min + std::int64_t(Bits() % std::uint64_t(std::int64_t{limit} - min)));
}

namespace Random {
namespace {
RandomStream stream;
}

void Seed(std::uint64_t seed) {
    stream = RandomStream{seed};
}
std::uint64_t Bits() {
    return stream.Bits();
}
float Value() {
    return stream.Value();
}
float Range(float min, float max) {
    return stream.Range(min, max);
}
int Range(int min, int limit) {
    return stream.Range(min, limit);
}
}  // namespace Random

}  // namespace Engine
