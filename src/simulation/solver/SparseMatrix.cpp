/*
 * Keeps a square matrix in dense storage, with bits by row and by column that tell which cells
 * were written. Unwritten cells are zero and both sets of bits mark the same cells; Reset, At and
 * SwapRows preserve this, and the walks rely on it.
 */
#include "simulation/solver/SparseMatrix.h"

#include <cmath>
#include <utility>

namespace Corvane::Sim {

void SparseMatrix::Reset(int n) {
    const auto wanted = static_cast<std::size_t>(n);
    if (wanted > lineWords * wordBits) {
        // For n = 70 this gives 2 words per line, 128 lines and a stride of 144.
        lineWords = (wanted + wordBits - 1) / wordBits;
        const std::size_t lines = lineWords * wordBits;
        // Rows a power of two apart would all compete for the same few cache lines.
        constexpr std::size_t stagger = 16;
        stride = lines + stagger;
        cells.assign(lines * stride, 0.0f);
        rowBits.assign(lines * lineWords, 0);
        columnBits.assign(lines * lineWords, 0);
    } else {
        // The bits tell which cells to zero, so they are cleared only afterwards, and size must
        // still be the old one.
        for (int row = 0; row < size; ++row) {
            ForEachInRow(row, [&](int column, float) { cells[Cell(row, column)] = 0; });
        }
        std::fill_n(rowBits.begin(), WordOf(size, 0), 0);
        std::fill_n(columnBits.begin(), WordOf(size, 0), 0);
    }
    size = n;
}

void SparseMatrix::CopyFrom(const SparseMatrix& other) {
    // This clears the target first, so the source has to be a different matrix.
    Reset(other.size);
    for (int row = 0; row < size; ++row) {
        other.ForEachInRow(row, [&](int column, float value) { At(row, column) = value; });
    }
}

void SparseMatrix::SwapRows(int a, int b) {
    for (int base = 0; base < size; base += static_cast<int>(wordBits)) {
        Word& inA = rowBits[WordOf(a, base)];
        Word& inB = rowBits[WordOf(b, base)];
        for (Word bits = inA | inB; bits != 0; bits &= bits - 1) {
            const int column = base + std::countr_zero(bits);
            std::swap(cells[Cell(a, column)], cells[Cell(b, column)]);
        }
        // Where just one row has a bit, the column's bits for both rows flip; where both have one,
        // nothing changes. The words are swapped last, as both loops read the old ones.
        for (Word bits = inA ^ inB; bits != 0; bits &= bits - 1) {
            const int column = base + std::countr_zero(bits);
            columnBits[WordOf(column, a)] ^= Bit(a);
            columnBits[WordOf(column, b)] ^= Bit(b);
        }
        std::swap(inA, inB);
    }
}

bool SparseMatrix::IsFinite() const {
    bool finite = true;
    for (int row = 0; row < size; ++row) {
        ForEachInRow(row, [&](int, float value) { finite &= std::isfinite(value); });
    }
    return finite;
}

bool SparseMatrix::HasZeroRow() const {
    for (int row = 0; row < size; ++row) {
        // A row with no written cells counts as zero, while a matrix of size 0 has no zero row.
        bool zero = true;
        ForEachInRow(row, [&](int, float value) { zero &= value == 0; });
        if (zero) return true;
    }
    return false;
}

}  // namespace Corvane::Sim
