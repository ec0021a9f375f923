#pragma once

#include "simulation/circuit/CircuitElement.h"

namespace Corvane::Sim {

// Two coupled coils, integrated over game time: posts 0 and 2 are the first coil, posts 1 and 3 the second. Each
// runs upwards from one end point. The transformer on the board is a plain junction and does not use it.
class Transformer : public CircuitElement {
public:
    static constexpr int FLAG_BACK_EULER = 2;

    using CircuitElement::CircuitElement;

    void Init(int ax, int ay, int bx, int by) override { Init(ax, ay, bx, by, 4, 1, 0, 0, 0.999f); }
    void Init(int ax, int ay, int bx, int by, float henry, float turns, float current0, float current1, float coupling);
    void Update() override;
    void Reset() override;
    void StartIteration() override;
    void Stamp() override;
    void CalculateCurrent() override;
    void SetPoints() override;
    bool GetConnection(int postA, int postB) const override;
    int GetPostCount() const override { return 4; }
    Point GetPost(int post) const override { return ptEnds.at(post); }

    bool IsTrapezoidal() const { return (flags & FLAG_BACK_EULER) == 0; }
    float Current0() const { return currents[0]; }
    float Current1() const { return currents[1]; }
    float VoltDiff1() const { return volts[0] - volts[2]; }
    float VoltDiff2() const { return volts[1] - volts[3]; }

private:
    float inductance = 0;
    float ratio = 0;
    float couplingCoef = 0;
    std::array<float, 2> currents{};
    std::array<Point, 4> ptEnds{};
    int width = 0;
    double a1 = 0, a2 = 0, a3 = 0, a4 = 0;
    double curSourceValue1 = 0, curSourceValue2 = 0;
};

}  // namespace Corvane::Sim
