#pragma once

#include "simulation/circuit/CircuitElement.h"

namespace Corvane::Sim {

enum class Waveform { DC, AC };

// An ideal voltage source, direct or alternating on the game clock, that holds post 1 above post 0.
class Voltage : public CircuitElement {
public:
    static constexpr int FLAG_COS = 2;

    using CircuitElement::CircuitElement;

    void Init(int ax, int ay, int bx, int by) override { Init(ax, ay, bx, by, Waveform::DC, 50, 220, 0, 0); }
    void Init(int ax, int ay, int bx, int by, Waveform form, float hertz, float peak, float offset, float phase);
    void Update() override;
    void Reset() override;
    void Stamp() override;
    int GetVoltageSourceCount() const override { return 1; }
    float VoltageDiff() const override { return volts[1] - volts[0]; }
    float Power() const override { return std::abs(VoltageDiff() * current); }

    float MaxVoltage() const { return maxVoltage; }
    void SetMaxVoltage(float value) { maxVoltage = value; }
    float NominalPower() const { return nominalPower; }
    void SetNominalPower(float value) { nominalPower = value; }

private:
    float Value() const;

    Waveform waveform = Waveform::DC;
    float maxVoltage = 0;
    float frequency = 0;
    float freqTimeZero = 0;
    float phaseShift = 0;
    float bias = 0;
    float nominalPower = 0;
};

// A voltage source that stands for a power supply.
class VoltagePower : public Voltage {
public:
    using Voltage::Voltage;
};

}  // namespace Corvane::Sim
