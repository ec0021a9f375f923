#pragma once

#include "simulation/solver/SparseMatrix.h"

#include <vector>

namespace Corvane::Sim {

class FullSystem;

// The equations that are solved while the circuit runs: a fixed part from the analysis, plus what the elements add
// before each solve. On most frames they add just what they did the frame before, and then nothing is worked out again.
class ReducedSystem {
public:
    // Takes the rows that the simplification kept, and makes room for so many additions to the matrix per solve.
    void Build(const FullSystem& full, int expectedAdditions);

    // Takes back all additions.
    void Restore();
    void AddToMatrix(int row, int column, float value) { additions.push_back({row, column, value}); }
    void AddToRightSide(int row, float value) { rightSide[row] += value; }

    // Puts the matrix together. False if an entry is infinite or not a number.
    bool Assemble();
    // Factors the assembled matrix. False if it has a row of zeros.
    bool Factor();
    // Whether the factors hold only numbers. A finite matrix may still factor into infinite ones; false before Factor.
    bool FactorsAreFinite();
    // Solves with the factors. False if the equations were those of the last solve, whose solution then stands.
    bool Solve();

    int Size() const { return origMatrix.Size(); }
    float Solution(int column) const { return solution[column]; }

    // A copy of the matrix with the present additions, and the right side that goes with it.
    SparseMatrix Matrix() const;
    const std::vector<float>& RightSide() const { return rightSide; }

private:
    struct Addition {
        int row;
        int column;
        float value;
        bool operator==(const Addition&) const = default;
    };

    // How far the work on `matrix`, which holds the fixed part and `assembledAdditions`, has come.
    enum class Stage { Stale, Assembled, Factored, Solved };

    void AssembleInto(SparseMatrix& target) const;

    SparseMatrix origMatrix;
    std::vector<float> origRightSide;
    std::vector<Addition> additions;
    std::vector<float> rightSide;

    Stage stage = Stage::Stale;
    SparseMatrix matrix;
    std::vector<int> permute;
    // Looked at on the first question after each factorisation; the factors stay as they are until the next one.
    bool factorsLookedAt = false;
    bool factorsFinite = false;
    std::vector<Addition> assembledAdditions;
    std::vector<float> solvedRightSide;
    std::vector<float> solution;
};

}  // namespace Corvane::Sim
