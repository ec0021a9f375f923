/*
 * Solves the simplified equations and redoes only what has changed. Build copies the kept rows;
 * then, for each solve, Restore and the additions come first, followed by Assemble, Factor and
 * Solve in that order. The stage records how far the matrix has come; Assemble and Solve also
 * compare their input with the last one to skip work.
 */
#include "simulation/solver/ReducedSystem.h"

#include "simulation/solver/FullSystem.h"
#include "simulation/solver/Lu.h"

namespace Corvane::Sim {

void ReducedSystem::Build(const FullSystem& full, int expectedAdditions) {
    const int size = full.ReducedSize();
    origMatrix.Reset(size);
    // Variables that only equal each other in a ring read column 0, even when no variable is left to solve for.
    origRightSide.assign(std::max(size, 1), 0.0f);

    for (int i = 0; i < full.Size(); ++i) {
        if (full.rows[i].dropRow) continue;
        const int row = full.rows[i].mapRow;
        origRightSide[row] = full.rightSide[i];
        full.matrix.ForEachInRow(i, [&](int column, float entry) {
            const RowInfo& variable = full.rows[column];
            if (variable.type == RowInfo::ROW_CONST) {
                origRightSide[row] -= variable.value * entry;
            } else {
                // Equal variables share a column, so their entries add up: x + 2y with y equal to
                // x becomes 3x.
                origMatrix.At(row, variable.mapCol) += entry;
            }
        });
    }

    // Everything that running needs is allocated here.
    stage = Stage::Stale;
    matrix.Reset(size);
    permute.assign(size, 0);
    additions.reserve(expectedAdditions);
    assembledAdditions.reserve(expectedAdditions);
    // Copied for their size; the stale stage keeps them from passing as a solved state.
    solvedRightSide = solution = origRightSide;
    Restore();
}

void ReducedSystem::Restore() {
    additions.clear();
    rightSide = origRightSide;
}

bool ReducedSystem::Assemble() {
    // Order counts too: the same additions in another order are assembled again.
    if (stage != Stage::Stale && additions == assembledAdditions) return true;
    AssembleInto(matrix);
    assembledAdditions = additions;
    // Staying stale makes the next call assemble again, even with equal additions.
    stage = matrix.IsFinite() ? Stage::Assembled : Stage::Stale;
    return stage == Stage::Assembled;
}

bool ReducedSystem::Factor() {
    // Factoring overwrites the matrix, so it may run only once per assembly. On failure the stage
    // stays Assembled and the result is false.
    if (stage == Stage::Assembled && Lu::Factor(matrix, permute)) {
        stage = Stage::Factored;
        factorsLookedAt = false;
    }
    return stage >= Stage::Factored;
}

bool ReducedSystem::FactorsAreFinite() {
    if (stage < Stage::Factored) return false;
    if (!factorsLookedAt) {
        factorsFinite = matrix.IsFinite();
        factorsLookedAt = true;
    }
    return factorsFinite;
}

bool ReducedSystem::Solve() {
    // The matrix must hold factors by now. Assemble lowers the stage when the additions change, so
    // an equal right side alone does not skip the solve.
    if (stage == Stage::Solved && rightSide == solvedRightSide) return false;
    solvedRightSide = solution = rightSide;
    Lu::Solve(matrix, permute, solution);
    stage = Stage::Solved;
    return true;
}

SparseMatrix ReducedSystem::Matrix() const {
    SparseMatrix copy;
    // Built anew, since the working matrix may hold factors.
    AssembleInto(copy);
    return copy;
}

void ReducedSystem::AssembleInto(SparseMatrix& target) const {
    target.CopyFrom(origMatrix);
    for (const auto& [row, column, value] : additions) target.At(row, column) += value;
}

}  // namespace Corvane::Sim
