#pragma once

#include "simulation/solver/SparseMatrix.h"

#include <vector>

namespace Corvane::Sim {

// Entry i describes variable i as a column and equation i as a row.
struct RowInfo {
    enum Type { ROW_NORMAL, ROW_CONST, ROW_EQUAL };

    int nodeEq = 0;  // The variable that a ROW_EQUAL one equals.
    Type type = ROW_NORMAL;
    int mapCol = 0;          // Column in the reduced system; -1 for a constant.
    int mapRow = 0;          // Row in the reduced system; -1 once dropped.
    float value = 0;         // The value of a ROW_CONST variable.
    bool rsChanges = false;  // The right side changes while the circuit runs.
    bool lsChanges = false;  // The matrix row changes while the circuit runs.
    bool dropRow = false;    // The equation was used up by the simplification.

    void Reset() { *this = {}; }
};

// The equations as the elements stamp them: one per node (ground aside), then one per voltage source. Many only say
// that a variable is a constant or equals another; Simplify finds those and maps the rest to a smaller system.
class FullSystem {
public:
    void Reset(int size);

    // Fills in the row infos. Fails if an equation is left with no variable in it.
    bool Simplify();

    int Size() const { return matrix.Size(); }
    int ReducedSize() const { return reducedSize; }

    SparseMatrix matrix;
    std::vector<float> rightSide;
    std::vector<RowInfo> rows;

private:
    enum class Finding { Nothing, NewConstant, NoVariable };

    Finding SimplifyRow(int row);
    Finding MakeConstant(int row, int column, float value);
    void MakeEqual(int row, int column, int otherColumn);
    void ResolveEquality(int variable);
    void MapColumns();
    void MapRows();

    std::vector<char> irreducible;  // Rows that cannot become simple until another of their variables is a constant.
    int reducedSize = 0;
};

}  // namespace Corvane::Sim
