#pragma once

namespace Corvane::Data {

// Stress from 0 to 1: a house's shortage, a tower's overload. The rules named "OverTime" move it by 1 in `duration`
// seconds of game time, up or down, however far the measure is from its threshold.
class ValueTension {
public:
    ValueTension() = default;
    ValueTension(float tension) : tension(tension) {}

    float Tension() const { return tension; }
    operator float() const { return tension; }

    void Reset() { tension = 0; }
    void Difference(float valueA, float valueB, float range);
    void Difference(float valueA, float valueB, float threshold, float range);
    void DifferenceOverTime(float valueA, float valueB, float threshold, float duration);
    void GreaterThan(float value, float lower, float upper);
    void GreaterThanOverTime(float value, float lower, float upper, float duration);

private:
    void Drift(float measure, float duration);

    float tension = 0;
};

}  // namespace Corvane::Data
