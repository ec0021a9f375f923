/*
 * Stamps a voltage source whose value is fixed at the analysis for DC and entered again by each
 * Update for AC. A new peak therefore reaches a DC source only with the next Stamp.
 */
#include "simulation/circuit/Voltage.h"

#include "framework/PlexaTime.h"
#include "simulation/circuit/Circuit.h"

#include <numbers>

namespace Corvane::Sim {

void Voltage::Init(int ax, int ay, int bx, int by, Waveform form, float hertz, float peak, float offset, float phase) {
    CircuitElement::Init(ax, ay, bx, by);
    type = ElementType::VOLTAGE;
    waveform = form;
    frequency = hertz;
    maxVoltage = peak;
    bias = offset;
    phaseShift = phase;
    Reset();
}

void Voltage::Reset() {
    // The flag is turned into a phase of a quarter turn once and then cleared, so later resets
    // leave phaseShift alone.
    if ((flags & FLAG_COS) != 0) {
        flags &= ~FLAG_COS;
        phaseShift = std::numbers::pi_v<float> / 2;
    }
    freqTimeZero = 0;
}

void Voltage::Stamp() {
    if (waveform == Waveform::DC) {
        circuit->GetStamp().VoltageSource(nodes[0], nodes[1], voltSource, Value());
    } else {
        circuit->GetStamp().VoltageSource(nodes[0], nodes[1], voltSource);
    }
}

void Voltage::Update() {
    if (waveform == Waveform::AC) circuit->UpdateVoltageSource(nodes[0], nodes[1], voltSource, Value());
}

float Voltage::Value() const {
    if (waveform == Waveform::DC) return maxVoltage + bias;
    // At 50 Hz and phase 0, a time of 0.005 s gives an angle of pi/2, so the value is peak plus
    // bias.
    const double angle = phaseShift + frequency * (PlexaTime::time() - freqTimeZero) * 2 * std::numbers::pi;
    return static_cast<float>(std::sin(angle)) * maxVoltage + bias;
}

}  // namespace Corvane::Sim
