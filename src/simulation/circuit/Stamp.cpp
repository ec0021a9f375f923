/*
 * Turns resistors, sources and the like into entries of the circuit's equations. The element
 * methods all end in Matrix or RightSide, which take 1-based numbers and choose the target: the
 * full system while the circuit needs no map, the reduced one once it does. The marks set by
 * RightSide(i) and NonLinear(i) go to the full system's row infos, so they have to be in place
 * before Simplify runs.
 */
#include "simulation/circuit/Stamp.h"

#include "engine/platform/Log.h"
#include "simulation/circuit/Circuit.h"

#include <fmt/core.h>

namespace Corvane::Sim {

void Stamp::Matrix(int i, int j, float x) {
    if (i <= 0 || j <= 0) return;
    FullSystem& full = circuit.Full();
    if (!circuit.NeedsMap()) {
        full.matrix.At(i - 1, j - 1) += x;
        return;
    }
    const RowInfo& equation = full.rows[i - 1];
    const RowInfo& variable = full.rows[j - 1];
    if (equation.dropRow) return;
    // A constant has no column left, so its term moves to the right side: 3 times a variable fixed
    // at 5 adds -15 there.
    if (variable.type == RowInfo::ROW_CONST) {
        circuit.Reduced().AddToRightSide(equation.mapRow, -(variable.value * x));
    } else {
        circuit.Reduced().AddToMatrix(equation.mapRow, variable.mapCol, x);
    }
}

void Stamp::RightSide(int i, float x) {
    if (i <= 0) return;
    FullSystem& full = circuit.Full();
    if (!circuit.NeedsMap()) {
        full.rightSide[i - 1] += x;
    } else if (const RowInfo& equation = full.rows[i - 1]; !equation.dropRow) {
        circuit.Reduced().AddToRightSide(equation.mapRow, x);
    }
}

void Stamp::RightSide(int i) {
    if (i > 0) circuit.Full().rows[i - 1].rsChanges = true;
}

void Stamp::NonLinear(int i) {
    if (i > 0) circuit.Full().rows[i - 1].lsChanges = true;
}

void Stamp::Resistor(int a, int b, float resistance) {
    const float g = 1 / resistance;
    // A resistance of 0 gives an infinite conductance, which is logged and still entered.
    if (!std::isfinite(g)) Log::Info(fmt::format("bad resistance {} {}\n", resistance, g));
    Conductance(a, b, g);
}

void Stamp::VoltageSource(int a, int b, int source, float voltage) {
    const int row = SourceRow(source);
    // The source's own row states v(b) - v(a) = voltage; its column, filled below, carries the
    // source current into both node equations.
    Matrix(row, a, -1);
    Matrix(row, b, 1);
    RightSide(row, voltage);
    Matrix(a, row, 1);
    Matrix(b, row, -1);
}

void Stamp::VoltageSource(int a, int b, int source) {
    VoltageSource(a, b, source, 0);
    RightSide(SourceRow(source));
}

void Stamp::CurrentSource(int a, int b, float current) {
    RightSide(a, -current);
    RightSide(b, current);
}

void Stamp::VCCurrentSource(int ca, int cb, int va, int vb, float g) {
    Matrix(ca, va, g);
    Matrix(cb, vb, g);
    Matrix(ca, vb, -g);
    Matrix(cb, va, -g);
}

int Stamp::SourceRow(int source) const {
    return circuit.NodeList().Count() + source;
}

}  // namespace Corvane::Sim
