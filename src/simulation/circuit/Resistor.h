#pragma once

#include "simulation/circuit/CircuitElement.h"

namespace Corvane::Sim {

// A plain resistance. Every link between two entities is one, of the least resistance there is.
class Resistor : public CircuitElement {
public:
    static constexpr float leastResistance = 1e-7f;

    using CircuitElement::CircuitElement;

    void Init(int ax, int ay, int bx, int by) override { Init(ax, ay, bx, by, leastResistance); }
    virtual void Init(int ax, int ay, int bx, int by, float resistance);
    void Stamp() override;
    void CalculateCurrent() override { current = (volts[0] - volts[1]) / _resistance; }

    float Resistance() const { return _resistance; }
    void SetResistance(float value) { _resistance = value > 0 ? value : leastResistance; }

private:
    float _resistance = leastResistance;
};

// A load, which is what a house is to the solver: on every step it takes the resistance that would draw its nominal
// power at its nominal voltage. The loads of a circuit therefore share its current in proportion to their demands.
class ResistorPower : public Resistor {
public:
    static constexpr float leastPower = 1e-7f;

    using Resistor::Init;
    using Resistor::Resistor;

    void Init(int ax, int ay, int bx, int by) override { Init(ax, ay, bx, by, 100, 220); }
    void Init(int ax, int ay, int bx, int by, float power, float voltage);
    void Update() override;
    void StartIteration() override { SetResistance(nominalVoltage * nominalVoltage / nominalPower); }
    void Stamp() override;

    float NominalPower() const { return nominalPower; }
    void SetNominalPower(float value);
    float NominalVoltage() const { return nominalVoltage; }
    void SetNominalVoltage(float value);

private:
    float nominalPower = 0;
    float nominalVoltage = 0;
};

// A connection with no resistance at all: a source of 0 V whose current is solved for.
class Wire : public Resistor {
public:
    using Resistor::Resistor;

    void Init(int ax, int ay, int bx, int by) override { Init(ax, ay, bx, by, 0); }
    void Init(int ax, int ay, int bx, int by, float resistance) override;
    void Stamp() override;
    int GetVoltageSourceCount() const override { return 1; }
    float VoltageDiff() const override { return volts[0]; }
    float Power() const override { return 0; }
};

}  // namespace Corvane::Sim
