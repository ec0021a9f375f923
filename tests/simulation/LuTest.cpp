/*
 * Holds the sparse solver to a plain textbook elimination, on matrices from generated boards and
 * on random ones. Pivots, factors and solutions have to agree bit for bit, not within a tolerance,
 * so even a changed order of float operations can fail here.
 */
#include "simulation/solver/Lu.h"
#include "engine/host/HeadlessRun.h"
#include "engine/math/Random.h"
#include "simulation/Simulator.h"
#include "support/circuit/Network.h"
#include "support/circuit/TextbookLu.h"

#include <bit>
#include <gmock/gmock.h>

namespace Corvane::Testing {
namespace {

using testing::ElementsAre;

// Adding 0 turns -0 into 0: the textbook leaves signed zeros in cells that the solver never visits.
std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value + 0.0f);
}

SparseMatrix MatrixOf(const std::vector<std::vector<float>>& rows) {
    SparseMatrix matrix(static_cast<int>(rows.size()));
    for (int i = 0; i < matrix.Size(); ++i)
        for (int j = 0; j < matrix.Size(); ++j) matrix.At(i, j) = rows[i][j];
    return matrix;
}

// Both parameters are copies because factoring and solving work in place. The textbook has to take
// its matrix before Lu::Factor overwrites it with the factors.
void ExpectTextbookBits(SparseMatrix matrix, std::vector<float> b) {
    TextbookLu textbook(matrix);
    std::vector<int> pivots(matrix.Size());
    ASSERT_TRUE(textbook.Factor());
    ASSERT_TRUE(Lu::Factor(matrix, pivots));
    ASSERT_EQ(pivots, textbook.Pivots());
    for (int i = 0; i < matrix.Size(); ++i)
        for (int j = 0; j < matrix.Size(); ++j)
            ASSERT_EQ(Bits(matrix.Get(i, j)), Bits(textbook.Get(i, j))) << "row " << i << ", column " << j;

    std::vector<float> expected = b;
    textbook.Solve(expected);
    Lu::Solve(matrix, pivots, b);
    for (int i = 0; i < matrix.Size(); ++i) ASSERT_EQ(Bits(b[i]), Bits(expected[i])) << "unknown " << i;
}

TEST(Lu, MatchesTheTextbookBitForBitOnBoards) {
    HeadlessRun run;
    using enum NetworkShape;
    for (const NetworkShape shape : {Line, Ring, Mesh, Comb, Islands}) {
        for (const int entities : {12, 30, 64, 128}) {
            SCOPED_TRACE(testing::Message() << "shape " << static_cast<int>(shape) << ", " << entities << " entities");
            const Simulator simulator;
            Circuit& circuit = simulator.GetCircuit();
            const Network network(circuit, shape, entities, entities);
            circuit.Analyze();
            ASSERT_TRUE(circuit.Run(0));
            ExpectTextbookBits(circuit.Reduced().Matrix(), circuit.Reduced().RightSide());
        }
    }
}

TEST(Lu, MatchesTheTextbookBitForBitOnRandomMatrices) {
    RandomStream random(7);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        const int n = random.Range(1, 80);
        // Even rounds fill each cell, odd ones about a tenth of them.
        const float density = round % 2 == 0 ? 1 : 0.1f;
        // Whole numbers make equal pivots and cells that cancel.
        const auto draw = [&] { return round % 3 == 0 ? Round(random.Range(-2.0f, 2.0f)) : random.Range(-9.0f, 9.0f); };
        SparseMatrix matrix(n);
        std::vector<float> b(n);
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j)
                if (random.Value() <= density) matrix.At(i, j) = draw();
            // This gives each row and each column at least one entry, so no row starts out as
            // zeros. With n = 5 and round 2, row 0 gets column 2 and row 4 gets column 1, off the
            // diagonal.
            matrix.At(i, (i + round) % n) = 2;
            // With n = 10 the first three values are 0, which covers right sides with leading
            // zeros.
            b[i] = i < n / 3 ? 0 : draw();
        }
        ExpectTextbookBits(matrix, b);
    }
}

TEST(Lu, FailsOnlyOnARowOfZeros) {
    std::vector<int> pivots(2);
    SparseMatrix zeroRow = MatrixOf({{1, 0}, {0, 0}});
    EXPECT_FALSE(Lu::Factor(zeroRow, pivots));

    // Elimination leaves 1 - 1 * 1 = 0 as the last pivot, and the solver puts 1e-18 in its place.
    // Success from Factor therefore does not prove that a matrix has an inverse.
    SparseMatrix singular = MatrixOf({{1, 1}, {1, 1}});
    EXPECT_TRUE(Lu::Factor(singular, pivots));
    EXPECT_EQ(singular.Get(1, 1), 1e-18f);
    EXPECT_THAT(pivots, ElementsAre(1, 1)) << "among equals the later row is the pivot";
}

}  // namespace
}  // namespace Corvane::Testing
