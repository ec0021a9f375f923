#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Corvane::Sim {

// A square matrix that is nearly all zeros. Every cell has its place in memory, so elimination can fill one in
// without allocating; a bit per cell, kept by row and by column, lets every walk visit only the cells ever written.
class SparseMatrix {
public:
    SparseMatrix() = default;
    explicit SparseMatrix(int n) { Reset(n); }

    // Becomes the n x n zero matrix. Allocates only when it has never been that large.
    void Reset(int n);
    void CopyFrom(const SparseMatrix& other);
    void SwapRows(int a, int b);

    int Size() const { return size; }
    bool IsFinite() const;
    bool HasZeroRow() const;

    float Get(int row, int column) const { return cells[Cell(row, column)]; }

    // The cell for writing; walks visit it from now on.
    float& At(int row, int column) {
        rowBits[WordOf(row, column)] |= Bit(column);
        columnBits[WordOf(column, row)] |= Bit(row);
        return cells[Cell(row, column)];
    }

    // Calls visit(column, value) for the written cells of a row with first <= column < end, from left to right.
    template <class Visit> void ForEachInRow(int row, int first, int end, Visit visit) const {
        ForEachBit(&rowBits[WordOf(row, 0)], first, end, [&](int column) { visit(column, Get(row, column)); });
    }
    template <class Visit> void ForEachInRow(int row, Visit visit) const { ForEachInRow(row, 0, size, visit); }

    // Calls visit(row, value) for the written cells of a column, from row `first` downwards.
    template <class Visit> void ForEachInColumn(int column, int first, Visit visit) const {
        ForEachBit(&columnBits[WordOf(column, 0)], first, size, [&](int row) { visit(row, Get(row, column)); });
    }

private:
    using Word = std::uint64_t;
    static constexpr std::size_t wordBits = 64;

    static Word Bit(int index) { return Word{1} << (static_cast<std::size_t>(index) % wordBits); }

    template <class Visit> static void ForEachBit(const Word* words, int first, int end, Visit visit) {
        Word wanted = ~(Bit(first) - 1);
        for (auto word = static_cast<std::size_t>(first) / wordBits; static_cast<int>(word * wordBits) < end; ++word) {
            for (Word bits = words[word] & wanted; bits != 0; bits &= bits - 1) {
                const int index = static_cast<int>(word * wordBits) + std::countr_zero(bits);
                if (index >= end) return;
                visit(index);
            }
            wanted = ~Word{0};
        }
    }

    std::size_t Cell(int row, int column) const {
        return static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(column);
    }
    std::size_t WordOf(int line, int index) const {
        return static_cast<std::size_t>(line) * lineWords + static_cast<std::size_t>(index) / wordBits;
    }

    int size = 0;
    std::size_t stride = 0;
    std::size_t lineWords = 0;
    std::vector<float> cells;
    std::vector<Word> rowBits;
    std::vector<Word> columnBits;
};

}  // namespace Corvane::Sim
