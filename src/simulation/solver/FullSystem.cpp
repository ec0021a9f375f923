/*
 * Shrinks the stamped equations before they are solved. Simplify walks the rows, turns those with
 * one unknown into constants and those of the form x - y = 0 into equalities, and drops each row
 * it uses up; then MapColumns and MapRows number what is left. Reset must come first, and the
 * stamps and change marks must be complete before Simplify.
 */
#include "simulation/solver/FullSystem.h"

namespace Corvane::Sim {
namespace {

// Equalities can form a ring, so following them needs a limit.
constexpr int maxChainLength = 100;

constexpr int none = -1;

// What is left of an equation when its constants are moved to the right side.
struct RowShape {
    int first = none;
    float firstValue = 0;
    int opposite = none;  // A second column whose entry is exactly minus the first.
    bool simple = true;   // There is no entry besides these two.
    float constants = 0;
};

// Zero cells are skipped because a walk also visits entries that have cancelled out. For 2x - 2y +
// 3c with c fixed at 5, first is x, opposite is y and constants is -15.
RowShape ShapeOf(const FullSystem& system, int row) {
    RowShape shape;
    system.matrix.ForEachInRow(row, [&](int column, float entry) {
        const RowInfo& variable = system.rows[column];
        if (entry == 0) return;
        if (variable.type == RowInfo::ROW_CONST) {
            shape.constants -= entry * variable.value;
        } else if (shape.first == none) {
            shape.first = column;
            shape.firstValue = entry;
        } else if (shape.opposite == none && entry == -shape.firstValue) {
            shape.opposite = column;
        } else {
            shape.simple = false;
        }
    });
    return shape;
}

}  // namespace

void FullSystem::Reset(int size) {
    matrix.Reset(size);
    rightSide.assign(size, 0.0f);
    rows.assign(size, RowInfo{});
    irreducible.assign(size, false);
    reducedSize = size;
}

bool FullSystem::Simplify() {
    // Rows that change while running are kept, as their present entries prove nothing. The
    // restarts come to an end because each new constant is one more variable that stays constant.
    for (int row = 0; row < Size();) {
        const RowInfo& info = rows[row];
        const bool skip = irreducible[row] || info.lsChanges || info.rsChanges || info.dropRow;
        const Finding finding = skip ? Finding::Nothing : SimplifyRow(row);
        if (finding == Finding::NoVariable) return false;
        // A new constant may have made an earlier row simple.
        row = finding == Finding::NewConstant ? 0 : row + 1;
    }
    MapColumns();
    MapRows();
    return true;
}

FullSystem::Finding FullSystem::SimplifyRow(int row) {
    const RowShape shape = ShapeOf(*this, row);
    if (shape.first == none) return Finding::NoVariable;

    // 2x = 10 makes x the constant 5. A pair with a nonzero total, such as x - y = 3, stays an
    // equation.
    const float total = rightSide[row] + shape.constants;
    if (shape.simple && shape.opposite == none) return MakeConstant(row, shape.first, total / shape.firstValue);
    if (shape.simple && total == 0) {
        MakeEqual(row, shape.first, shape.opposite);
    } else {
        irreducible[row] = true;
    }
    return Finding::Nothing;
}

FullSystem::Finding FullSystem::MakeConstant(int row, int column, float value) {
    // The constant goes to the variable at the end of the chain; the others take it over in
    // MapColumns.
    for (int moves = 0; moves < maxChainLength && rows[column].type == RowInfo::ROW_EQUAL; ++moves) {
        column = rows[column].nodeEq;
    }
    RowInfo& variable = rows[column];
    if (variable.type == RowInfo::ROW_CONST) return Finding::Nothing;
    // Still an equality after the limit: this one becomes an ordinary variable, which opens a
    // ring, and the row is kept.
    if (variable.type == RowInfo::ROW_EQUAL) {
        variable.type = RowInfo::ROW_NORMAL;
        return Finding::Nothing;
    }
    variable.type = RowInfo::ROW_CONST;
    variable.value = value;
    rows[row].dropRow = true;
    matrix.ForEachInColumn(column, 0, [&](int user, float) { irreducible[user] = false; });
    return Finding::NewConstant;
}

void FullSystem::MakeEqual(int row, int column, int otherColumn) {
    // Only a normal variable may be redirected, since overwriting nodeEq of an equal one would
    // lose the earlier equality. If neither is normal, the row stays.
    if (rows[column].type != RowInfo::ROW_NORMAL) std::swap(column, otherColumn);
    if (rows[column].type != RowInfo::ROW_NORMAL) return;
    rows[column].type = RowInfo::ROW_EQUAL;
    rows[column].nodeEq = otherColumn;
    rows[row].dropRow = true;
}

void FullSystem::ResolveEquality(int variable) {
    RowInfo& info = rows[variable];
    // Shortens the chain: a to b to c becomes a to c. In a ring it stops before the variable would
    // point at itself.
    for (int moves = 0; moves < maxChainLength; ++moves) {
        const RowInfo& next = rows[info.nodeEq];
        if (next.type != RowInfo::ROW_EQUAL || next.nodeEq == variable) break;
        info.nodeEq = next.nodeEq;
    }
}

void FullSystem::MapColumns() {
    reducedSize = 0;
    for (int i = 0; i < Size(); ++i) {
        switch (rows[i].type) {
        case RowInfo::ROW_EQUAL: ResolveEquality(i); break;
        case RowInfo::ROW_NORMAL: rows[i].mapCol = reducedSize++; break;
        case RowInfo::ROW_CONST: rows[i].mapCol = none; break;
        }
    }
    // This needs a second pass, because a twin with a higher index gets its column only later in
    // the first.
    for (RowInfo& info : rows) {
        if (info.type != RowInfo::ROW_EQUAL) continue;
        const RowInfo& twin = rows[info.nodeEq];
        info.mapCol = twin.mapCol;
        if (twin.type == RowInfo::ROW_CONST) {
            info.type = RowInfo::ROW_CONST;
            info.value = twin.value;
        }
    }
}

void FullSystem::MapRows() {
    int kept = 0;
    // Dropping the middle one of three rows gives 0, -1, 1.
    for (RowInfo& info : rows) info.mapRow = info.dropRow ? none : kept++;
}

}  // namespace Corvane::Sim
