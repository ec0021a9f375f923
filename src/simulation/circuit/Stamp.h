#pragma once

namespace Corvane::Sim {

class Circuit;

// Enters elements into a circuit's equations: into the full system during an analysis, and afterwards through the
// row map into the reduced one. Nodes and rows count from 1; 0 is ground, which has no equation and takes no entry.
class Stamp {
public:
    explicit Stamp(Circuit& target) : circuit(target) {}

    void Matrix(int i, int j, float x);
    void RightSide(int i, float x);

    // Mark a row whose right side, or whose matrix entries, will change, so that the simplification keeps it.
    void RightSide(int i);
    void NonLinear(int i);

    void Resistor(int a, int b, float resistance);
    void Conductance(int a, int b, float g) { VCCurrentSource(a, b, a, b, g); }
    void VoltageSource(int a, int b, int source, float voltage);
    // A source whose voltage is entered before every solve.
    void VoltageSource(int a, int b, int source);
    void CurrentSource(int a, int b, float current);
    // A current from ca to cb of g times the voltage between va and vb.
    void VCCurrentSource(int ca, int cb, int va, int vb, float g);

    int SourceRow(int source) const;

private:
    Circuit& circuit;
};

}  // namespace Corvane::Sim
