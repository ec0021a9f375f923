/*
 * Turns a measured gap or level into a stress between 0 and 1. The plain rules overwrite the
 * stored value from the current input alone, while the timed ones go through Drift, which builds
 * on the value left by earlier calls.
 */
#include "entities/ValueTension.h"

#include "engine/math/Scalar.h"
#include "framework/PlexaTime.h"
#include "messages/Forward.h"

namespace Corvane::Data {

void ValueTension::Difference(float valueA, float valueB, float range) {
    Difference(valueA, valueB, 0, range);
}

void ValueTension::Difference(float valueA, float valueB, float threshold, float range) {
    // Values 5 and 2 with threshold 1 and range 4 give (3 - 1) / 4 = 0.5.
    tension = Clamp01((std::abs(valueA - valueB) - threshold) / range);
}

void ValueTension::DifferenceOverTime(float valueA, float valueB, float threshold, float duration) {
    Drift(std::abs(valueA - valueB) - threshold, duration);
}

void ValueTension::GreaterThan(float value, float lower, float upper) {
    tension = Clamp01((value - lower) / (upper - lower));
}

void ValueTension::GreaterThanOverTime(float value, float lower, float upper, float duration) {
    Drift((value - lower) / (upper - lower), duration);
}

void ValueTension::Drift(float measure, float duration) {
    // Only the sign of the measure counts; exactly 0 holds the tension still.
    const float direction = measure > 0 ? 1.0f : measure < 0 ? -1.0f : 0.0f;
    tension = Clamp01(tension + direction * PlexaTime::deltaTime() / duration);
}

}  // namespace Corvane::Data
