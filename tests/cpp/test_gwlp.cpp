// The generalized word-length pattern: hand-derived patterns of regular
// fractions (the words of their defining relations), the vanishing A_1 ...
// A_t of orthogonal arrays of strength t, a brute-force sum over orthogonal
// contrasts on small symmetric and mixed arrays (both ways of counting the
// distance distribution), thread counts, the exact form, the errors and the
// resolution.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "facade/COrthogonalArray.h"
#include "strength/gwlp.h"
#include "strength/oastrength.h"
#include "test_support.h"

using namespace oalib;
using namespace oalib::oastrength;

namespace {

// Helmert contrast m = 1 ... s-1 over the levels 0 ... s-1: 1 below m, -m at
// m, 0 above, scaled to a sum of squares s.
double helmert(int s, int m, int x) {
  const double raw = x < m ? 1.0 : (x == m ? -static_cast<double>(m) : 0.0);
  return raw * std::sqrt(static_cast<double>(s) / (m + static_cast<double>(m) * m));
}

// A_0 ... A_k by the definition: every set of columns, every product of one
// non-constant contrast per column of the set.
std::vector<double> bruteForce(const std::vector<int> &levels, const matrix<int> &A) {
  const int k = static_cast<int>(levels.size());
  const int N = static_cast<int>(A.getRows());
  std::vector<double> pattern(k + 1, 0.0);
  for (int set = 0; set < (1 << k); ++set) {
    std::vector<int> cols;
    for (int j = 0; j < k; ++j)
      if (set >> j & 1)
        cols.push_back(j);
    std::vector<int> m(cols.size(), 1);
    bool any = true;
    for (int j : cols)
      any = any && levels[j] > 1;
    while (any) {
      double total = 0;
      for (int r = 0; r < N; ++r) {
        double product = 1;
        for (std::size_t i = 0; i < cols.size(); ++i)
          product *= helmert(levels[cols[i]], m[i], A(r, cols[i]));
        total += product;
      }
      pattern[cols.size()] += total * total / (static_cast<double>(N) * N);
      std::size_t i = 0;
      while (i < m.size() && ++m[i] == levels[cols[i]])
        m[i++] = 1;
      if (i == m.size())
        break;
    }
  }
  return pattern;
}

// Column j of row i is the parity of i & c_j over the given masks c_j.
matrix<int> parityColumns(int rowsLog2, const std::vector<int> &masks) {
  matrix<int> A(1u << rowsLog2, masks.size());
  for (int i = 0; i < (1 << rowsLog2); ++i)
    for (std::size_t j = 0; j < masks.size(); ++j)
      A(i, j) = __builtin_popcount(static_cast<unsigned>(i & masks[j])) & 1;
  return A;
}

void expectPattern(const std::vector<double> &expected, const std::vector<double> &got, const std::string &label) {
  ASSERT_EQ(got.size(), expected.size()) << label;
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(got[i], expected[i], 1e-9 * std::max(1.0, std::fabs(expected[i]))) << label << " A_" << i;
}

} // namespace

TEST(Gwlp, RegularFractionsCountTheirWords) {
  // 2^(7-4): columns a, b, ab, c, ac, bc, abc; the defining relation is the
  // [7,4] Hamming code: 7 words of length 3, 7 of length 4, 1 of length 7.
  const matrix<int> hamming = parityColumns(3, {1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(gwlp(std::vector<int>(7, 2), hamming), (std::vector<double>{1, 0, 0, 7, 7, 0, 0, 1}));
  // 2^(5-1) with I = ABCDE.
  const matrix<int> half = parityColumns(4, {1, 2, 4, 8, 15});
  EXPECT_EQ(gwlp(std::vector<int>(5, 2), half), (std::vector<double>{1, 0, 0, 0, 0, 1}));
  // Bose over GF(3): the 3^(4-2) fraction whose relation is a [4,2,3] code
  // with 8 words of weight 3.
  COrthogonalArray oa;
  int n = 0;
  oa.bose(3, 4, &n);
  EXPECT_EQ(gwlp(std::vector<int>(4, 3), oa.getA()), (std::vector<double>{1, 0, 0, 8, 0}));
  // OA(128, 127, 2, 2) by Sylvester's parities: its relation is the [127,120]
  // Hamming code, with 127 * 126 / 6 words of length 3; all 2^120 words in
  // total.  Two words of 64 bits per row.
  std::vector<int> masks;
  for (int c = 1; c < 128; ++c)
    masks.push_back(c);
  const ExactPattern big = gwlpExact(std::vector<int>(127, 2), parityColumns(7, masks));
  EXPECT_EQ(big.denominator, "16384");
  EXPECT_EQ(big.numerators[0], "16384");
  EXPECT_EQ(big.numerators[1], "0");
  EXPECT_EQ(big.numerators[2], "0");
  EXPECT_EQ(big.numerators[3], std::to_string(2667 * 16384));
  EXPECT_EQ(big.numerators[127], "16384"); // the word of all 127 columns
  // A full factorial has no words.
  const matrix<int> factorial = matrixFromRows({{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 1, 1}, {0, 2, 0}, {0, 2, 1},
                                                {1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}, {1, 2, 0}, {1, 2, 1}});
  EXPECT_EQ(gwlp({2, 3, 2}, factorial), (std::vector<double>{1, 0, 0, 0}));
}

TEST(Gwlp, StrengthTMeansTheFirstTVanish) {
  struct Case {
    const char *name;
    std::function<void(COrthogonalArray &, int *)> build;
    int q, strength;
  };
  const std::vector<Case> cases = {
      {"bose 8", [](COrthogonalArray &oa, int *n) { oa.bose(8, 0, n); }, 8, 2},
      {"bush 4 3", [](COrthogonalArray &oa, int *n) { oa.busht(3, 4, 0, n); }, 4, 3},
      {"busht 3 5", [](COrthogonalArray &oa, int *n) { oa.busht(3, 5, 0, n); }, 5, 3},
      {"addelkemp 3", [](COrthogonalArray &oa, int *n) { oa.addelkemp(3, 0, n); }, 3, 2},
  };
  for (const Case &c : cases) {
    COrthogonalArray oa;
    int n = 0;
    c.build(oa, &n);
    const std::vector<int> levels(oa.getA().getCols(), c.q);
    const std::vector<double> pattern = gwlp(levels, oa.getA());
    EXPECT_EQ(pattern[0], 1) << c.name;
    for (int i = 1; i <= c.strength; ++i)
      EXPECT_EQ(pattern[i], 0) << c.name << " A_" << i;
    EXPECT_GT(pattern[c.strength + 1], 0) << c.name;
    EXPECT_EQ(resolution(pattern), c.strength + 1) << c.name;
    if (oa.getA().getCols() <= 8)
      expectPattern(bruteForce(levels, oa.getA()), pattern, c.name);
  }
}

TEST(Gwlp, AgreesWithTheContrastSumsOnSmallArrays) {
  std::mt19937 rng(11);
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
  struct Shape {
    std::vector<int> levels;
    int N; // through the cell table when prod s * prod (n_g + 1) < N (N - 1) / 2
  };
  const std::vector<Shape> shapes = {
      {{2, 3, 3}, 200},         // table
      {{2, 2, 3, 5}, 300},      // table, three groups
      {{3, 3, 3, 3, 3, 3}, 10}, // pairs, one group of bytes
      {{2, 2, 3, 3, 5}, 10},    // pairs, bits and bytes
      {{2, 2, 2, 2, 2, 2, 2}, 9},
      {{4, 1, 2}, 20}, // a column of one level
  };
  for (const Shape &shape : shapes)
    for (int trial = 0; trial < 5; ++trial) {
      matrix<int> A(shape.N, shape.levels.size());
      for (int r = 0; r < shape.N; ++r)
        for (std::size_t j = 0; j < shape.levels.size(); ++j)
          A(r, j) = pick(0, shape.levels[j] - 1);
      if (trial == 0) // a repeated row
        for (std::size_t j = 0; j < shape.levels.size(); ++j)
          A(1, j) = A(0, j);
      expectPattern(bruteForce(shape.levels, A), gwlp(shape.levels, A), "shape " + std::to_string(shape.N));
    }
}

TEST(Gwlp, SameForEveryThreadCount) {
  COrthogonalArray oa;
  int n = 0;
  oa.bose(16, 0, &n);
  matrix<int> A = oa.getA();
  A(100, 3) = (A(100, 3) + 1) % 16;
  const std::vector<int> levels(17, 16);
  const ExactPattern one = gwlpExact(levels, A);
  for (int threads : {2, 3, 8}) {
    const int previous = setThreads(threads);
    const ExactPattern many = gwlpExact(levels, A);
    setThreads(previous);
    EXPECT_EQ(many.numerators, one.numerators) << threads;
  }
}

TEST(Gwlp, ErrorsAndResolution) {
  const matrix<int> A = matrixFromRows({{0, 1}, {1, 2}});
  EXPECT_TRUE(throwsWith<std::invalid_argument>([&] { gwlp({2}, A); },
                                                "gwlp: the level list has 1 entries, but the array has 2 columns"));
  EXPECT_TRUE(throwsWith<std::invalid_argument>([&] { gwlp({2, 0}, A); }, "gwlp: column 1 cannot have 0 levels"));
  EXPECT_TRUE(throwsWith<std::invalid_argument>(
      [&] { gwlp({2, 2}, A); }, "gwlp: the element A[1,1] = 2 lies outside the levels 0 through 1 of its column"));
  EXPECT_TRUE(throwsWith<std::invalid_argument>([&] { gwlp({}, matrix<int>()); }, "gwlp: the array has no rows"));
  EXPECT_EQ(resolution({1, 0, 0, 7, 7}), 3);
  EXPECT_EQ(resolution({1, 0, 0}), 3);
  EXPECT_EQ(resolution({1, 0.25}), 1);
  EXPECT_EQ(resolution({}), 0);
}
