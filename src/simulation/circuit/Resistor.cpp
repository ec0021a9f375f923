/*
 * Enters resistors, loads and wires into the circuit. A plain resistor is stamped once per
 * analysis, while a load only marks its rows then and enters its resistance on each Update. A wire
 * is stamped as a voltage source, so its resistance plays no part there.
 */
#include "simulation/circuit/Resistor.h"

#include "simulation/circuit/Circuit.h"

namespace Corvane::Sim {

void Resistor::Init(int ax, int ay, int bx, int by, float resistance) {
    CircuitElement::Init(ax, ay, bx, by);
    type = ElementType::RESISTOR;
    SetResistance(resistance);
}

void Resistor::Stamp() {
    circuit->GetStamp().Resistor(nodes[0], nodes[1], _resistance);
}

void ResistorPower::Init(int ax, int ay, int bx, int by, float power, float voltage) {
    Resistor::Init(ax, ay, bx, by, leastResistance);
    type = ElementType::RESISTOR_POWER;
    isNonLinear = true;
    nominalPower = power;
    // With 100 and 220, StartIteration sets a resistance of 220 * 220 / 100 = 484.
    nominalVoltage = voltage;
}

void ResistorPower::Update() {
    CircuitElement::Update();
    circuit->GetStamp().Resistor(nodes[0], nodes[1], Resistance());
}

void ResistorPower::Stamp() {
    circuit->GetStamp().NonLinear(nodes[0]);
    circuit->GetStamp().NonLinear(nodes[1]);
}

void ResistorPower::SetNominalPower(float value) {
    // The negated test also catches NaN, and the floor keeps StartIteration from dividing by zero.
    const bool idle = !(value > 0);
    if (idle) value = leastPower;
    // Demands are set on every frame, and a frame that analyses does not step: an idle house may ask only once.
    if (idle && value != nominalPower) circuit->SetNeedAnalyzing(true);
    nominalPower = value;
}

void ResistorPower::SetNominalVoltage(float value) {
    if (value != nominalVoltage) circuit->SetNeedAnalyzing(true);
    nominalVoltage = value;
}

void Wire::Init(int ax, int ay, int bx, int by, float resistance) {
    // SetResistance raises 0 to leastResistance, so CalculateCurrent can divide by it before
    // SetCurrent brings the solved value.
    Resistor::Init(ax, ay, bx, by, resistance);
    type = ElementType::WIRE;
}

void Wire::Stamp() {
    circuit->GetStamp().VoltageSource(nodes[0], nodes[1], voltSource, 0);
}

}  // namespace Corvane::Sim
