#include "simulation/solver/Lu.h"

#include "simulation/solver/SparseMatrix.h"

#include <cmath>
#include <utility>

namespace Corvane::Sim {
namespace {

// Stands in for a pivot of zero, so that a singular system gives huge values instead of a division by zero.
constexpr float tinyPivot = 1e-18f;

// The largest cell wins and, among equals, the later row; so in a column of zeros the last row does.
int FindPivotRow(const SparseMatrix& a, int column) {
    int pivotRow = a.Size() - 1;
    float largest = 0;
    a.ForEachInColumn(column, column, [&](int row, float value) {
        if (value == 0 || !(std::abs(value) >= largest)) return;
        largest = std::abs(value);
        pivotRow = row;
    });
    return pivotRow;
}

void EliminateBelow(SparseMatrix& a, int pivot) {
    const float inverse = 1 / a.Get(pivot, pivot);
    a.ForEachInColumn(pivot, pivot + 1, [&](int row, float value) {
        if (value == 0) return;
        const float factor = inverse * value;
        a.At(row, pivot) = factor;
        a.ForEachInRow(pivot, pivot + 1, a.Size(), [&](int column, float above) {
            if (above != 0) a.At(row, column) -= factor * above;
        });
    });
}

}  // namespace

bool Lu::Factor(SparseMatrix& a, std::span<int> ipvt) {
    if (a.HasZeroRow()) return false;
    for (int j = 0; j < a.Size(); ++j) {
        ipvt[j] = FindPivotRow(a, j);
        if (ipvt[j] != j) a.SwapRows(ipvt[j], j);
        if (a.Get(j, j) == 0) a.At(j, j) = tinyPivot;
        EliminateBelow(a, j);
    }
    return true;
}

void Lu::Solve(const SparseMatrix& a, std::span<const int> ipvt, std::span<float> b) {
    const int n = a.Size();
    int firstNonZero = 0;
    for (; firstNonZero < n; ++firstNonZero) {
        std::swap(b[ipvt[firstNonZero]], b[firstNonZero]);
        if (b[firstNonZero] != 0) break;
    }
    for (int i = firstNonZero + 1; i < n; ++i) {
        float total = std::exchange(b[ipvt[i]], b[i]);
        a.ForEachInRow(i, firstNonZero, i, [&](int column, float value) { total -= value * b[column]; });
        b[i] = total;
    }
    for (int i = n - 1; i >= 0; --i) {
        float total = b[i];
        a.ForEachInRow(i, i + 1, n, [&](int column, float value) { total -= value * b[column]; });
        b[i] = total / a.Get(i, i);
    }
}

}  // namespace Corvane::Sim
