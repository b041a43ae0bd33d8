// Rao's (1947) OA(q^n, (q^n-1)/(q-1), q, 2): against the inner products of
// GF(q)^n with the points of PG(n-1, q) computed literally, strength 2 by an
// independent pair counter and no strength 3, truncation to ncol, and the
// refusals of the check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "construct/hadamard.h"
#include "construct/raohamming.h"
#include "test_support.h"

using namespace oalib;

namespace {

struct RaoCase {
  int q;
  int n;
};

// The levels mix primes (2, 3, 5) with proper prime powers (4, 8, 9), where field arithmetic is
// not integer arithmetic mod q. The largest case, 9^4, already has 6561 rows and 820 columns.
const std::vector<RaoCase> kCases = {{2, 2}, {2, 3}, {2, 4}, {3, 2}, {3, 3}, {3, 4}, {4, 2}, {4, 3}, {4, 4},
                                     {5, 2}, {5, 3}, {5, 4}, {8, 2}, {8, 3}, {8, 4}, {9, 2}, {9, 3}, {9, 4}};

// An exponent of 0 gives 1, which the strength tests rely on for the index q^(n-2) at n = 2. The
// product is a plain int, so q^n must stay below 2^31.
int power(int q, int n) {
  int value = 1;
  for (int i = 0; i < n; ++i)
    value *= q;
  return value;
}

// Coordinates of x, most significant base-q digit first.
std::vector<int> coordinates(int x, int q, int n) {
  std::vector<int> v(n);
  // Filling from the last position puts the least significant digit there: x = 5 with q = 3, n = 3
  // gives {0, 1, 2}.
  for (int i = n - 1; i >= 0; --i) {
    v[i] = x % q;
    x /= q;
  }
  return v;
}

// Every nonzero vector in increasing integer order, kept when its first
// nonzero coordinate is 1; cell (r, c) the inner product over GF(q).
matrix<int> literalRaoHamming(const GF &gf, int n) {
  const int q = gf.q, N = power(q, n);
  std::vector<std::vector<int>> points;
  // Starting at 1 skips the zero vector, on which the scan for a nonzero coordinate below would
  // run past the end.
  for (int x = 1; x < N; ++x) {
    std::vector<int> u = coordinates(x, q, n);
    int i = 0;
    while (u[i] == 0)
      ++i;
    // Keeps one vector out of each set of q - 1 scalar multiples. For q = 3, n = 2 the vectors 01,
    // 10, 11 and 12 stay while 02, 20, 21 and 22 go, leaving (9 - 1) / 2 = 4 points.
    if (u[i] == 1)
      points.push_back(u);
  }
  matrix<int> A(N, points.size());
  for (int r = 0; r < N; ++r) {
    const std::vector<int> v = coordinates(r, q, n);
    for (std::size_t c = 0; c < points.size(); ++c) {
      // The sum is a field element, so it is accumulated through gf; integer sums mod q would
      // differ at q = 4, 8 and 9.
      int sum = 0;
      for (int i = 0; i < n; ++i)
        sum = gf.addition(sum, gf.multiplication(v[i], points[c][i]));
      A(r, c) = sum;
    }
  }
  return A;
}

matrix<int> build(const GF &gf, int n, int ncol) {
  matrix<int> A(power(gf.q, n), ncol);
  // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot be
  // used in a function returning a matrix.
  EXPECT_EQ(oaconstruct::raohamming(gf, n, A, ncol), 1);
  return A;
}

// Strength 2 counted pair by pair over the columns laid out contiguously:
// the arrays here are too large for a map-based tuple count.
bool everyPairExactly(const matrix<int> &A, int q, int lambda) {
  const std::size_t N = A.getRows(), k = A.getCols();
  std::vector<std::vector<int>> columns(k, std::vector<int>(N));
  for (std::size_t r = 0; r < N; ++r)
    for (std::size_t c = 0; c < k; ++c) {
      // The range check must come first: the symbols index the count table below.
      if (A(r, c) < 0 || A(r, c) >= q)
        return false;
      columns[c][r] = A(r, c);
    }
  std::vector<int> count(static_cast<std::size_t>(q) * q);
  for (std::size_t c1 = 0; c1 < k; ++c1)
    for (std::size_t c2 = c1 + 1; c2 < k; ++c2) {
      std::fill(count.begin(), count.end(), 0);
      const int *a = columns[c1].data(), *b = columns[c2].data();
      // The pair (a, b) is counted at a * q + b, so (2, 1) at q = 3 lands in cell 7 of 0 ... 8.
      for (std::size_t r = 0; r < N; ++r)
        ++count[a[r] * q + b[r]];
      // Pairs that never occur are still in the table with count 0, so they fail too.
      for (int value : count)
        if (value != lambda)
          return false;
    }
  return true;
}

} // namespace

TEST(RaoHamming, ColumnCountIsThePointsOfTheProjectiveSpace) {
  EXPECT_EQ(oaconstruct::raohammingcolumns(2, 3), 7);
  EXPECT_EQ(oaconstruct::raohammingcolumns(3, 4), 40);
  EXPECT_EQ(oaconstruct::raohammingcolumns(4, 3), 21);
  EXPECT_EQ(oaconstruct::raohammingcolumns(5, 3), 31);
  EXPECT_EQ(oaconstruct::raohammingcolumns(2, 62), (std::int64_t{1} << 62) - 1);
  // 2^64 - 1 does not fit in 64 signed bits, so the count saturates instead of wrapping.
  EXPECT_EQ(oaconstruct::raohammingcolumns(2, 64), INT64_MAX);
  // With q = 1 the divisor q - 1 would be 0; the expected answer is 0 columns.
  EXPECT_EQ(oaconstruct::raohammingcolumns(1, 3), 0);
}

TEST(RaoHamming, CellsAreInnerProductsWithTheOrderedPoints) {
  for (const RaoCase &c : kCases) {
    const GF gf = field(c.q);
    const matrix<int> expected = literalRaoHamming(gf, c.n);
    const int k = static_cast<int>(oaconstruct::raohammingcolumns(c.q, c.n));
    ASSERT_EQ(expected.getCols(), static_cast<std::uint64_t>(k));
    EXPECT_EQ(rowsOf(build(gf, c.n, k)), rowsOf(expected)) << "q = " << c.q << ", n = " << c.n;
  }
}

TEST(RaoHamming, StrengthTwoAtAllColumnsAndNotThree) {
  for (const RaoCase &c : kCases) {
    const GF gf = field(c.q);
    const int k = static_cast<int>(oaconstruct::raohammingcolumns(c.q, c.n));
    const matrix<int> A = build(gf, c.n, k);
    EXPECT_TRUE(everyPairExactly(A, c.q, power(c.q, c.n - 2))) << "q = " << c.q << ", n = " << c.n;
    // At n = 2 the q^2 rows cannot hold all q^3 triples even once, so the index 1 passed there
    // must fail as well.
    EXPECT_FALSE(everyTupleExactly(A, c.q, 3, c.n >= 3 ? power(c.q, c.n - 3) : 1))
        << "q = " << c.q << ", n = " << c.n;
  }
}

TEST(RaoHamming, FewerColumnsAreTheFirstOnes) {
  for (const RaoCase &c : {RaoCase{2, 4}, RaoCase{3, 3}, RaoCase{4, 3}, RaoCase{9, 3}}) {
    const GF gf = field(c.q);
    const int k = static_cast<int>(oaconstruct::raohammingcolumns(c.q, c.n));
    const matrix<int> full = build(gf, c.n, k);
    // 1, inside the first block, at block boundaries and inside the last
    for (int ncol : {1, 2, c.q, c.q + 1, c.q + 2, k - 1}) {
      const matrix<int> part = build(gf, c.n, ncol);
      for (std::uint64_t r = 0; r < part.getRows(); ++r)
        for (int j = 0; j < ncol; ++j)
          ASSERT_EQ(part(r, j), full(r, j)) << "q = " << c.q << ", n = " << c.n << ", ncol = " << ncol;
    }
  }
}

TEST(RaoHamming, TwoLevelsAreSylvestersArray) {
  for (int n : {2, 3, 5}) {
    const int N = power(2, n);
    matrix<int> H(N, N - 1);
    ASSERT_EQ(oaconstruct::hadamard(N, H, N - 1), 1);
    EXPECT_EQ(rowsOf(build(field(2), n, N - 1)), rowsOf(H)) << "n = " << n;
  }
}

TEST(RaoHamming, CheckRefusesOutOfRangeArguments) {
  const GF gf2 = field(2), gf3 = field(3);
  // 13 = (3^3 - 1) / 2 is the last accepted width; 14 is refused below.
  EXPECT_EQ(oaconstruct::raohammingcheck(gf3, 3, 13), 1);
  EXPECT_TRUE(throwsWith<std::runtime_error>([&] { oaconstruct::raohammingcheck(gf3, 1, 1); },
                                             "Rao-Hamming designs need n >= 2. Had n=1.\n"));
  EXPECT_TRUE(throwsWith<std::runtime_error>(
      [&] { oaconstruct::raohammingcheck(gf3, 3, 14); },
      "Rao-Hamming designs must have ncol <= (q^n-1)/(q-1) = 13. Had q=3, n=3 and ncol=14.\n"));
  EXPECT_TRUE(throwsWith<std::runtime_error>(
      [&] { oaconstruct::raohammingcheck(gf3, 3, 0); },
      "Nonpositive number of columns requested for the Rao-Hamming design\n"));
  // 2^30 rows still fit in an int, 2^31 do not, so n = 30 and 31 sit on either side of the limit.
  EXPECT_EQ(oaconstruct::raohammingcheck(gf2, 30, 1), 1);
  EXPECT_TRUE(throwsWith<std::runtime_error>(
      [&] { oaconstruct::raohammingcheck(gf2, 31, 1); },
      "Rao-Hamming designs have q^n rows; q=2 and n=31 give more than the largest int (2147483647) can count.\n"));
  // The matrix matches the requested 5 columns, but q = 3, n = 2 offers only 4, so the
  // construction itself has to refuse.
  matrix<int> A(9, 5);
  EXPECT_THROW(oaconstruct::raohamming(gf3, 2, A, 5), std::runtime_error);
}
