/*
 * Models two coupled coils as conductances plus current sources that carry over the last step's
 * state. Stamp fixes a1 to a4 for one time step; then StartIteration must run while volts still
 * holds the old step, Update enters the currents it prepared, and CalculateCurrent needs the newly
 * solved volts.
 */
#include "simulation/circuit/Transformer.h"

#include "framework/PlexaTime.h"
#include "simulation/circuit/Circuit.h"

#include <algorithm>

namespace Corvane::Sim {

void Transformer::Init(int ax, int ay, int bx, int by, float henry, float turns, float current0, float current1,
                       float coupling) {
    CircuitElement::Init(ax, ay, bx, by);
    type = ElementType::TRANSFORMER;
    width = std::max(2 * gridScale, std::abs(by - ay));
    inductance = henry;
    ratio = turns;
    currents = {current0, current1};
    couplingCoef = coupling;
}

void Transformer::SetPoints() {
    CircuitElement::SetPoints();
    // Both coils start at the same height, so the second end gives up its own y.
    point2.y = point1.y;
    const Point coil{0, width};
    ptEnds = {point1, point2, point1 + coil, point2 + coil};
}

bool Transformer::GetConnection(int postA, int postB) const {
    return ComparePair(postA, postB, 0, 2) || ComparePair(postA, postB, 1, 3);
}

void Transformer::Reset() {
    volts = {};
    currents = {};
}

void Transformer::Stamp() {
    const double l1 = inductance;
    const double l2 = l1 * ratio * ratio;
    // The coefficients are the inverse of the inductance matrix times the step. With inductance 4,
    // ratio 1 and coupling 0.999, mutual is 3.996 and the divisor about 0.032; a coupling of 1
    // would make it 0.
    const double mutual = couplingCoef * std::sqrt(l1 * l2);
    const double timeStep = PlexaTime::deltaTime() * (IsTrapezoidal() ? 0.5 : 1.0);
    const double scale = timeStep / (l1 * l2 - mutual * mutual);
    a1 = l2 * scale;
    a2 = a3 = -mutual * scale;
    a4 = l1 * scale;

    auto& stamp = circuit->GetStamp();
    stamp.Conductance(nodes[0], nodes[2], static_cast<float>(a1));
    stamp.VCCurrentSource(nodes[0], nodes[2], nodes[1], nodes[3], static_cast<float>(a2));
    stamp.VCCurrentSource(nodes[1], nodes[3], nodes[0], nodes[2], static_cast<float>(a3));
    stamp.Conductance(nodes[1], nodes[3], static_cast<float>(a4));
    // Update adds to these right sides, so the simplification must not use up the rows.
    for (const int node : nodes) stamp.RightSide(node);
}

void Transformer::StartIteration() {
    curSourceValue1 = currents[0];
    curSourceValue2 = currents[1];
    // Backward Euler carries over the old current alone; the trapezoidal rule adds the old
    // voltages' share, which with the halved step averages old and new voltage.
    if (!IsTrapezoidal()) return;
    curSourceValue1 += VoltDiff1() * a1 + VoltDiff2() * a2;
    curSourceValue2 += VoltDiff1() * a3 + VoltDiff2() * a4;
}

void Transformer::Update() {
    circuit->GetStamp().CurrentSource(nodes[0], nodes[2], static_cast<float>(curSourceValue1));
    circuit->GetStamp().CurrentSource(nodes[1], nodes[3], static_cast<float>(curSourceValue2));
}

void Transformer::CalculateCurrent() {
    currents[0] = static_cast<float>(curSourceValue1 + VoltDiff1() * a1 + VoltDiff2() * a2);
    currents[1] = static_cast<float>(curSourceValue2 + VoltDiff1() * a3 + VoltDiff2() * a4);
}

}  // namespace Corvane::Sim
