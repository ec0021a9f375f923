#pragma once

#include <span>

namespace Corvane::Sim {

class SparseMatrix;

// LU factorisation with partial pivoting, in 32-bit floats. The levels are tuned to its rounding: every cell gets
// exactly the subtractions of Crout's method in the same order, except those that subtract a zero.
struct Lu {
    // Factors `a` in place and records the row interchanges. Fails, leaving `a` alone, only if a row is all zeros.
    static bool Factor(SparseMatrix& a, std::span<int> ipvt);

    // Solves with the result of Factor; the solution replaces `b`.
    static void Solve(const SparseMatrix& a, std::span<const int> ipvt, std::span<float> b);
};

}  // namespace Corvane::Sim
