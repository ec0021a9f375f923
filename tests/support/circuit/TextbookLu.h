#pragma once

#include "simulation/solver/SparseMatrix.h"

#include <vector>

namespace Corvane::Testing {

// Crout's method as it stands in a textbook, zeros and all: the yardstick for the solver's results and its speed.
class TextbookLu {
public:
    explicit TextbookLu(const Sim::SparseMatrix& source);

    bool Factor();
    void Solve(std::vector<float>& b) const;

    float Get(int row, int column) const { return cells[row * n + column]; }
    const std::vector<int>& Pivots() const { return pivots; }

private:
    float& At(int row, int column) { return cells[row * n + column]; }
    int ReduceColumn(int j);

    int n;
    std::vector<float> cells;
    std::vector<int> pivots;
};

}  // namespace Corvane::Testing
