// Normalized Hadamard matrices (Sylvester, Paley I and II, Kronecker
// products): HH' = N I and normalization for every order 4 ... 100 reached,
// which orders are reached, the Plackett-Burman arrays OA(N, N-1, 2, 2) and
// the foldovers OA(2N, N, 2, 3) by an independent tuple counter, truncation
// to ncol, and the refusals of the checks.
#include <gtest/gtest.h>

#include <vector>

#include "construct/hadamard.h"
#include "test_support.h"

using namespace oalib;

namespace {

// Multiples of 4 up to 100 without 92, the only one these methods miss.
std::vector<int> coveredOrders() {
  std::vector<int> orders;
  for (int N = 4; N <= 100; N += 4)
    if (N != 92)
      orders.push_back(N);
  return orders;
}

matrix<int> hadamardMatrix(int N) {
  matrix<int> H(N, N);
  EXPECT_EQ(oaconstruct::hadamardmatrix(N, H), 1) << "N = " << N;
  return H;
}

matrix<int> plackettBurman(int N, int ncol) {
  matrix<int> A(N, ncol);
  EXPECT_EQ(oaconstruct::hadamard(N, A, ncol), 1);
  return A;
}

matrix<int> foldover(int N, int ncol) {
  matrix<int> A(2 * N, ncol);
  EXPECT_EQ(oaconstruct::foldover(N, A, ncol), 1);
  return A;
}

} // namespace

TEST(Hadamard, OrdersReached) {
  for (int N : {1, 2})
    EXPECT_TRUE(oaconstruct::hadamardorder(N));
  for (int N : {-4, 0, 3, 6, 10, 14, 18, 22, 30})
    EXPECT_FALSE(oaconstruct::hadamardorder(N)) << N;
  for (int N = 4; N <= 100; N += 4)
    EXPECT_EQ(oaconstruct::hadamardorder(N), N != 92) << N;
  // 4092 by Paley I over GF(4091); neither 183 nor 91 is a prime power and
  // no factor pair of 184 (2 x 92, 4 x 46, 8 x 23) is reached.
  EXPECT_TRUE(oaconstruct::hadamardorder(4092));
  EXPECT_FALSE(oaconstruct::hadamardorder(184));
  EXPECT_TRUE(oaconstruct::hadamardorder(4096));
}

TEST(Hadamard, MatricesAreNormalizedAndOrthogonal) {
  std::vector<int> orders = coveredOrders();
  // Paley I over GF(243); 248 = 2 x 124, a product with Paley II over GF(61).
  for (int N : {1, 2, 244, 248})
    orders.push_back(N);
  for (int N : orders) {
    const matrix<int> H = hadamardMatrix(N);
    bool normalized = true, signs = true, orthogonal = true;
    for (int i = 0; i < N; ++i) {
      normalized = normalized && H(0, i) == 1 && H(i, 0) == 1;
      for (int j = 0; j < N; ++j) {
        signs = signs && (H(i, j) == 1 || H(i, j) == -1);
        int dot = 0;
        for (int c = 0; c < N; ++c)
          dot += H(i, c) * H(j, c);
        orthogonal = orthogonal && dot == (i == j ? N : 0);
      }
    }
    EXPECT_TRUE(normalized) << "N = " << N;
    EXPECT_TRUE(signs) << "N = " << N;
    EXPECT_TRUE(orthogonal) << "N = " << N;
  }
}

TEST(Hadamard, SylvesterAndPaleyEntries) {
  // Sylvester: (-1)^popcount(i AND j).
  const matrix<int> S = hadamardMatrix(16);
  for (int i = 0; i < 16; ++i)
    for (int j = 0; j < 16; ++j)
      ASSERT_EQ(S(i, j), __builtin_popcount(i & j) % 2 ? -1 : 1);
  // Paley I, q = 11: squares 0, 1, 3, 4, 5, 9; entry (1+a, 1+b) is -1 where
  // b - a mod 11 is one of them.
  const matrix<int> P = hadamardMatrix(12);
  const std::vector<bool> square = {true, true, false, true, true, true, false, false, false, true, false};
  for (int a = 0; a < 11; ++a)
    for (int b = 0; b < 11; ++b)
      ASSERT_EQ(P(1 + a, 1 + b), square[((b - a) % 11 + 11) % 11] ? -1 : 1) << a << " " << b;
}

TEST(Hadamard, UncoveredOrderLeavesTheMatrix) {
  matrix<int> H(92, 92);
  H(5, 5) = 7;
  EXPECT_EQ(oaconstruct::hadamardmatrix(92, H), 0);
  EXPECT_EQ(H(5, 5), 7);
  matrix<int> small(11, 12);
  EXPECT_THROW(oaconstruct::hadamardmatrix(12, small), std::invalid_argument);
}

TEST(Hadamard, PlackettBurmanIsStrengthTwoAndNotThree) {
  for (int N : coveredOrders()) {
    const matrix<int> A = plackettBurman(N, N - 1);
    EXPECT_TRUE(everyTupleExactly(A, 2, 2, N / 4)) << "N = " << N;
    EXPECT_FALSE(everyTupleExactly(A, 2, 3, N % 8 == 0 ? N / 8 : 1)) << "N = " << N;
  }
}

TEST(Hadamard, PlackettBurmanDropsTheConstantColumn) {
  for (int N : {12, 20, 28, 36, 40}) {
    const matrix<int> H = hadamardMatrix(N);
    const matrix<int> A = plackettBurman(N, N - 1);
    for (int r = 0; r < N; ++r)
      for (int c = 0; c + 1 < N; ++c)
        ASSERT_EQ(A(r, c), H(r, c + 1) == 1 ? 0 : 1) << "N = " << N;
    for (int ncol : {1, 2, N / 2, N - 2}) {
      const matrix<int> part = plackettBurman(N, ncol);
      for (int r = 0; r < N; ++r)
        for (int c = 0; c < ncol; ++c)
          ASSERT_EQ(part(r, c), A(r, c)) << "N = " << N << ", ncol = " << ncol;
    }
  }
}

TEST(Hadamard, FoldoverIsStrengthThreeAndNotFour) {
  // Sylvester, Paley I (prime and 27), Paley II (17, 25) and products.
  for (int N : {4, 8, 12, 16, 20, 24, 28, 36, 40, 52}) {
    const matrix<int> A = foldover(N, N);
    EXPECT_TRUE(everyTupleExactly(A, 2, 3, N / 4)) << "N = " << N;
    EXPECT_FALSE(everyTupleExactly(A, 2, 4, N % 8 == 0 ? N / 8 : 1)) << "N = " << N;
  }
}

TEST(Hadamard, FoldoverIsTheRowsAndTheirComplements) {
  for (int N : {12, 24, 36}) {
    const matrix<int> H = hadamardMatrix(N);
    const matrix<int> A = foldover(N, N);
    for (int r = 0; r < N; ++r)
      for (int c = 0; c < N; ++c) {
        ASSERT_EQ(A(r, c), H(r, c) == 1 ? 0 : 1);
        ASSERT_EQ(A(N + r, c), 1 - A(r, c));
      }
    for (int ncol : {1, 3, N - 1}) {
      const matrix<int> part = foldover(N, ncol);
      for (int r = 0; r < 2 * N; ++r)
        for (int c = 0; c < ncol; ++c)
          ASSERT_EQ(part(r, c), A(r, c)) << "N = " << N << ", ncol = " << ncol;
    }
  }
}

TEST(Hadamard, ChecksRefuseOutOfRangeArguments) {
  EXPECT_EQ(oaconstruct::hadamardcheck(12, 11), 1);
  EXPECT_EQ(oaconstruct::foldovercheck(12, 12), 1);
  EXPECT_TRUE(throwsWith<std::runtime_error>([] { oaconstruct::hadamardcheck(6, 5); },
                                             "Hadamard arrays need N a multiple of 4 with N >= 4. Had N=6.\n"));
  EXPECT_TRUE(throwsWith<std::runtime_error>([] { oaconstruct::hadamardcheck(2, 1); },
                                             "Hadamard arrays need N a multiple of 4 with N >= 4. Had N=2.\n"));
  EXPECT_TRUE(throwsWith<std::runtime_error>(
      [] { oaconstruct::hadamardcheck(92, 91); },
      "No Hadamard matrix of order N=92 is available: Sylvester, Paley I, Paley II and their Kronecker products "
      "do not reach it.\n"));
  EXPECT_TRUE(throwsWith<std::runtime_error>([] { oaconstruct::hadamardcheck(12, 12); },
                                             "Hadamard arrays must have ncol <= N-1. Had N=12 and ncol=12.\n"));
  EXPECT_TRUE(throwsWith<std::runtime_error>([] { oaconstruct::hadamardcheck(12, 0); },
                                             "Nonpositive number of columns requested for Hadamard arrays\n"));
  EXPECT_TRUE(throwsWith<std::runtime_error>([] { oaconstruct::foldovercheck(10, 10); },
                                             "Foldover arrays need N a multiple of 4 with N >= 4. Had N=10.\n"));
  EXPECT_TRUE(throwsWith<std::runtime_error>([] { oaconstruct::foldovercheck(12, 13); },
                                             "Foldover arrays must have ncol <= N. Had N=12 and ncol=13.\n"));
  EXPECT_TRUE(throwsWith<std::runtime_error>(
      [] { oaconstruct::foldovercheck(1 << 30, 4); },
      "Foldover arrays have 2N rows; N=1073741824 gives more than the largest int (2147483647) can count.\n"));
  matrix<int> A(92, 91);
  EXPECT_THROW(oaconstruct::hadamard(92, A, 91), std::runtime_error);
  EXPECT_THROW(oaconstruct::foldover(92, A, 91), std::runtime_error);
}
