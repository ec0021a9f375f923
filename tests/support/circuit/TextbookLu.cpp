#include "support/circuit/TextbookLu.h"

#include <cmath>
#include <utility>

namespace Corvane::Testing {

TextbookLu::TextbookLu(const Sim::SparseMatrix& source)
    : n(source.Size()), cells(static_cast<std::size_t>(n) * n), pivots(n) {
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) At(i, j) = source.Get(i, j);
}

bool TextbookLu::Factor() {
    for (int i = 0; i < n; ++i)
        if (std::all_of(&At(i, 0), &At(i, 0) + n, [](float cell) { return cell == 0; })) return false;

    for (int j = 0; j < n; ++j) {
        pivots[j] = ReduceColumn(j);
        if (pivots[j] != j) std::swap_ranges(&At(j, 0), &At(j, 0) + n, &At(pivots[j], 0));
        if (At(j, j) == 0) At(j, j) = 1e-18f;
        const float inverse = 1 / At(j, j);
        for (int i = j + 1; i < n; ++i) At(i, j) *= inverse;
    }
    return true;
}

// Returns the pivot row.
int TextbookLu::ReduceColumn(int j) {
    int pivot = j;
    float largest = 0;
    for (int i = 0; i < n; ++i) {
        float cell = At(i, j);
        for (int k = 0; k < std::min(i, j); ++k) cell -= At(i, k) * At(k, j);
        At(i, j) = cell;
        if (i >= j && std::abs(cell) >= largest) {
            largest = std::abs(cell);
            pivot = i;
        }
    }
    return pivot;
}

void TextbookLu::Solve(std::vector<float>& b) const {
    for (int i = 0; i < n; ++i) {
        float total = std::exchange(b[pivots[i]], b[i]);
        for (int k = 0; k < i; ++k) total -= Get(i, k) * b[k];
        b[i] = total;
    }
    for (int i = n - 1; i >= 0; --i) {
        float total = b[i];
        for (int k = i + 1; k < n; ++k) total -= Get(i, k) * b[k];
        b[i] = total / Get(i, i);
    }
}

}  // namespace Corvane::Testing
