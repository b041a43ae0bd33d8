// The Latin-square family: the tabulated difference matrices by a count of
// their differences written here, the tabulated pairs as Latin squares that
// are orthogonal, and at every order 2 ... 60 the columns of the table below
// with every two columns showing every pair of symbols once (pairwise
// orthogonality of the squares, counted naively).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "construct/mols.h"
#include "facade/COrthogonalArray.h"
#include "test_support.h"

using namespace oalib;
using oaconstruct::DifferenceMatrix;

namespace {

// Digits of a mixed-radix code, the first modulus most significant.
std::vector<int> digitsOf(int code, const std::vector<int> &moduli) {
  std::vector<int> digits(moduli.size());
  for (std::size_t f = moduli.size(); f-- > 0;) {
    digits[f] = code % moduli[f];
    code /= moduli[f];
  }
  return digits;
}

// a - b in the group, digit by digit, recoded.
int differenceCode(int a, int b, const std::vector<int> &moduli) {
  const std::vector<int> x = digitsOf(a, moduli), y = digitsOf(b, moduli);
  int code = 0;
  for (std::size_t f = 0; f < moduli.size(); ++f)
    code = code * moduli[f] + (x[f] - y[f] + moduli[f]) % moduli[f];
  return code;
}

// Every two columns differ by every group element exactly once.
std::string differenceFault(const DifferenceMatrix &dm) {
  int n = 1;
  for (int m : dm.moduli)
    n *= m;
  if (dm.D.getRows() != static_cast<std::uint64_t>(n))
    return "rows";
  for (std::uint64_t a = 0; a < dm.D.getCols(); ++a)
    for (std::uint64_t b = a + 1; b < dm.D.getCols(); ++b) {
      std::vector<int> seen;
      for (std::uint64_t i = 0; i < dm.D.getRows(); ++i) {
        const int d = differenceCode(dm.D(i, a), dm.D(i, b), dm.moduli);
        for (int earlier : seen)
          if (earlier == d)
            return "columns " + std::to_string(a) + ", " + std::to_string(b);
        seen.push_back(d);
      }
    }
  return "";
}

// Whether every two columns of A show every pair of 0 ... n-1 exactly once.
std::string pairFault(const matrix<int> &A, int n) {
  for (std::uint64_t a = 0; a < A.getCols(); ++a)
    for (std::uint64_t b = a + 1; b < A.getCols(); ++b) {
      std::vector<int> count(static_cast<std::size_t>(n) * n, 0);
      for (std::uint64_t r = 0; r < A.getRows(); ++r) {
        if (A(r, a) < 0 || A(r, a) >= n || A(r, b) < 0 || A(r, b) >= n)
          return "symbol out of range";
        if (++count[static_cast<std::size_t>(A(r, a)) * n + A(r, b)] > 1)
          return "columns " + std::to_string(a) + ", " + std::to_string(b);
      }
    }
  return "";
}

} // namespace

TEST(Mols, TabulatedDifferenceMatricesHaveTheirProperty) {
  std::vector<std::uint64_t> orders;
  for (const DifferenceMatrix &dm : oaconstruct::tabulatedDifferenceMatrices()) {
    orders.push_back(dm.D.getRows());
    EXPECT_EQ(differenceFault(dm), "") << dm.D.getRows();
    EXPECT_TRUE(oaconstruct::isDifferenceMatrix(dm, 1));
  }
  EXPECT_EQ(orders, (std::vector<std::uint64_t>{12, 15, 21, 24, 28, 33, 35, 39, 48}));
  // The checker refuses a matrix with one cell changed.
  DifferenceMatrix spoiled = oaconstruct::tabulatedDifferenceMatrices()[0];
  spoiled.D(3, 4) = (spoiled.D(3, 4) + 1) % 12;
  EXPECT_NE(differenceFault(spoiled), "");
  EXPECT_FALSE(oaconstruct::isDifferenceMatrix(spoiled, 1));
}

// Each column u blanks, each row at most one, and any two columns differing
// by every element of the group (Z_m, or the product its moduli name) once
// over the rows where both are filled.
TEST(Mols, TabulatedQuasiDifferenceMatricesHaveTheirProperty) {
  ASSERT_FALSE(oaconstruct::tabulatedQuasiDifferenceMatrices().empty());
  for (const oaconstruct::QuasiDifferenceMatrix &qdm : oaconstruct::tabulatedQuasiDifferenceMatrices()) {
    const int m = qdm.m;
    int order = 1;
    for (int f : qdm.moduli)
      order *= f;
    ASSERT_EQ(order, m);
    const std::uint64_t rows = qdm.Q.getRows(), cols = qdm.Q.getCols();
    ASSERT_EQ(rows, static_cast<std::uint64_t>(m + 2 * qdm.u)) << m;
    for (std::uint64_t i = 0; i < rows; ++i) {
      int blanks = 0;
      for (std::uint64_t j = 0; j < cols; ++j)
        blanks += qdm.Q(i, j) == m;
      EXPECT_LE(blanks, 1) << m << " row " << i;
    }
    for (std::uint64_t a = 0; a < cols; ++a) {
      int blanks = 0;
      for (std::uint64_t i = 0; i < rows; ++i)
        blanks += qdm.Q(i, a) == m;
      EXPECT_EQ(blanks, qdm.u) << m << " column " << a;
      for (std::uint64_t b = a + 1; b < cols; ++b) {
        std::vector<int> count(static_cast<std::size_t>(m), 0);
        for (std::uint64_t i = 0; i < rows; ++i)
          if (qdm.Q(i, a) != m && qdm.Q(i, b) != m)
            ++count[static_cast<std::size_t>(differenceCode(qdm.Q(i, a), qdm.Q(i, b), qdm.moduli))];
        EXPECT_EQ(count, std::vector<int>(static_cast<std::size_t>(m), 1)) << m << " columns " << a << ", " << b;
      }
    }
  }
}

// For any two columns, classes i, i' and element d of the group exactly one
// row holds class i and class i' with elements differing by d; developed, any
// two columns show every pair of symbols once.
TEST(Mols, TabulatedClassDifferenceMatricesHaveTheirProperty) {
  const auto &all = oaconstruct::tabulatedClassDifferenceMatrices();
  ASSERT_FALSE(all.empty());
  for (const oaconstruct::ClassDifferenceMatrix &cdm : all) {
    int m = 1;
    for (int f : cdm.moduli)
      m *= f;
    const int s = cdm.s, n = s * m;
    ASSERT_EQ(cdm.C.getRows(), static_cast<std::uint64_t>(s * s * m)) << n;
    for (std::uint64_t a = 0; a < cdm.C.getCols(); ++a)
      for (std::uint64_t b = a + 1; b < cdm.C.getCols(); ++b) {
        std::vector<int> count(static_cast<std::size_t>(s * s * m), 0);
        for (std::uint64_t r = 0; r < cdm.C.getRows(); ++r) {
          const int x = cdm.C(r, a), y = cdm.C(r, b);
          ASSERT_TRUE(x >= 0 && x < n && y >= 0 && y < n) << n;
          ++count[static_cast<std::size_t>((x / m * s + y / m) * m + differenceCode(x % m, y % m, cdm.moduli))];
        }
        EXPECT_EQ(count, std::vector<int>(count.size(), 1)) << n << " columns " << a << ", " << b;
      }
    EXPECT_TRUE(oaconstruct::isClassDifferenceMatrix(cdm)) << n;
    COrthogonalArray oa;
    int rows = 0;
    oa.build("mols", 0, n, 0, &rows);
    EXPECT_EQ(oa.getncol(), static_cast<int>(cdm.C.getCols())) << n;
    EXPECT_EQ(pairFault(oa.getA(), n), "") << n;
  }
  // The checker refuses a matrix with one class changed.
  oaconstruct::ClassDifferenceMatrix spoiled = all[0];
  const int m = spoiled.moduli[0];
  spoiled.C(5, 2) = (spoiled.C(5, 2) + m) % (spoiled.s * m);
  EXPECT_FALSE(oaconstruct::isClassDifferenceMatrix(spoiled));
}

TEST(Mols, TabulatedPairsAreOrthogonalLatinSquares) {
  for (const matrix<int> &pair : oaconstruct::tabulatedLatinPairs()) {
    const int n = static_cast<int>(pair.getRows());
    ASSERT_EQ(pair.getCols(), static_cast<std::uint64_t>(2 * n));
    matrix<int> A(static_cast<std::uint64_t>(n) * n, 4);
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        const std::uint64_t run = static_cast<std::uint64_t>(r) * n + c;
        A(run, 0) = r;
        A(run, 1) = c;
        A(run, 2) = pair(r, c);
        A(run, 3) = pair(r, n + c);
      }
    EXPECT_EQ(pairFault(A, n), "") << n;
  }
}

// Orders 2 ... 60 and the columns built: q + 1 at prime powers, the
// tabulated bases at 10, 12, 14, 15, 21, 24, 28, 33, 35, 39, 48 and
// (quasi-difference matrices) 18, 20, 22, 26, 30, 34, 36, 38, 42, 46, 50,
// Wilson's construction at 54 = 7 x 7 + 5, 57 = 7 x 8 + 1 (one
// truncated column), 51 = 7 x 7 + 1 + 1 and 58 = 7 x 8 + 1 + 1 (two), and
// the best product elsewhere.
TEST(Mols, EveryOrderUpToSixtyHasItsColumnsPairwiseOrthogonal) {
  const std::vector<int> columns = {3, 4, 5, 6, 3, 8, 9, 10, 4, 12, 7, 14, 6, 6, 17, 18, 4, 20, 6, 7,
                                    5, 24, 8, 26, 6, 28, 7, 30, 5, 32, 33, 7, 5, 7, 6, 38, 5, 6, 6, 42,
                                    5, 44, 5, 6, 6, 48, 6, 50, 8, 6, 5, 54, 6, 6, 8, 8, 7, 60, 6};
  for (int n = 2; n <= 60; ++n) {
    COrthogonalArray oa;
    int rows = 0;
    oa.build("mols", 0, n, 0, &rows);
    ASSERT_EQ(rows, n * n) << n;
    EXPECT_EQ(oa.getncol(), columns[static_cast<std::size_t>(n - 2)]) << n;
    EXPECT_EQ(pairFault(oa.getA(), n), "") << n;
  }
}

// Wilson's construction beyond 60 with ingredients of index one on the
// truncated points: 70 = 7 x 9 + 7, 80 = 8 x 9 + 8 (one truncated column),
// 66 = 7 x 8 + 5 + 5 and 74 = 7 x 9 + 7 + 4 (two).
TEST(Mols, WilsonsConstructionHasItsColumnsPairwiseOrthogonal) {
  const std::vector<std::pair<int, int>> orders = {{70, 8}, {80, 9}, {66, 6}, {74, 5}};
  for (const auto &[n, columns] : orders) {
    EXPECT_EQ(oaconstruct::molsPlan(n), std::vector<int>{n}) << n;
    COrthogonalArray oa;
    int rows = 0;
    oa.build("mols", 0, n, 0, &rows);
    ASSERT_EQ(rows, n * n) << n;
    EXPECT_EQ(oa.getncol(), columns) << n;
    EXPECT_EQ(pairFault(oa.getA(), n), "") << n;
  }
}

TEST(Mols, ProductsTakeTheFactorsWithTheMostColumns) {
  EXPECT_EQ(oaconstruct::molsPlan(60), (std::vector<int>{5, 12}));
  EXPECT_EQ(oaconstruct::molsPlan(45), (std::vector<int>{5, 9}));
  // Wilson's construction ties with 4 x 11 at 44: the product stays.
  EXPECT_EQ(oaconstruct::molsPlan(44), (std::vector<int>{4, 11}));
  EXPECT_EQ(oaconstruct::molsPlan(13), (std::vector<int>{13}));
  EXPECT_EQ(oaconstruct::molsPlan(1), std::vector<int>{});
  EXPECT_EQ(oaconstruct::molscolumns(1), 0);
  // Bounds beyond the int range.
  EXPECT_EQ(oaconstruct::molscolumns(2147483647), std::int64_t{2147483648});
  EXPECT_EQ(oaconstruct::molscolumns(1 << 29), (std::int64_t{1} << 29) + 1);
  // GF(2^30) is not catalogued: the product of two planes over GF(2^15).
  EXPECT_EQ(oaconstruct::molscolumns(1 << 30), (1 << 15) + 1);
}

TEST(Mols, OrderBelowTwoIsRefused) {
  COrthogonalArray oa;
  int rows = 0;
  EXPECT_TRUE(throwsWith<std::runtime_error>([&] { oa.build("mols", 0, 1, 0, &rows); },
                                             "The Latin-square design needs q >= 2; had q = 1."));
  EXPECT_TRUE(throwsWith<std::runtime_error>([&] { oa.build("mols", 0, -4, 0, &rows); },
                                             "The Latin-square design needs q >= 2; had q = -4."));
}
