// Difference schemes: the searched tables are what their generating searches
// find, every scheme has its defining property by a count over the group
// written here (digit-wise subtraction modulo p), their developments with
// the block column expanded give the mixed 18- and 36-run arrays, and the
// diffscheme family OA(rq, r+1, q, 2) has strength 2 by the tuple counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "mixed/blockcolumn.h"
#include "construct/diffscheme.h"
#include "construct/registry.h"
#include "construct/tabulated.h"
#include "galois/primes.h"
#include "mixed/expand.h"
#include "mixed/product.h"
#include "test_mixed_support.h"
#include "../../scripts/gh_search.h"

using namespace oalib;
using namespace oalib::mixed;
using oalib::oaconstruct::developScheme;
using oalib::oaconstruct::fieldScheme;
using oalib::oaconstruct::kroneckerScheme;
using oalib::oaconstruct::searchedScheme;

namespace {

// The generating search of the tabulated D(r, r, 3): columns are vectors
// of Z3^r with first entry 0 and r/3 of each symbol, in lexicographic order;
// column 0 is zero and columns 1 ... r-1 are the first increasing choice,
// found by backtracking, in which every two differ by each symbol r/3 times.
std::vector<std::vector<int>> searchScheme(int r) {
  std::vector<std::vector<int>> candidates;
  int total = 1;
  for (int i = 1; i < r; ++i)
    total *= 3;
  for (int x = 0; x < total; ++x) {
    std::vector<int> v(r, 0);
    int count[3] = {1, 0, 0};
    for (int i = r - 1, y = x; i >= 1; --i, y /= 3)
      ++count[v[i] = y % 3];
    if (count[0] == r / 3 && count[1] == r / 3)
      candidates.push_back(v);
  }
  auto compatible = [r](const std::vector<int> &a, const std::vector<int> &b) {
    int count[3] = {0, 0, 0};
    for (int i = 0; i < r; ++i)
      ++count[(a[i] - b[i] + 3) % 3];
    return count[0] == r / 3 && count[1] == r / 3;
  };
  std::vector<int> chosen;
  std::function<bool(std::size_t)> extend = [&](std::size_t from) {
    if (static_cast<int>(chosen.size()) == r - 1)
      return true;
    for (std::size_t c = from; c < candidates.size(); ++c) {
      bool fits = true;
      for (int x : chosen)
        fits = fits && compatible(candidates[c], candidates[x]);
      if (fits) {
        chosen.push_back(static_cast<int>(c));
        if (extend(c + 1))
          return true;
        chosen.pop_back();
      }
    }
    return false;
  };
  std::vector<std::vector<int>> D(r, std::vector<int>(r, 0));
  if (!extend(0))
    return {};
  for (int i = 0; i < r; ++i)
    for (int j = 1; j < r; ++j)
      D[i][j] = candidates[chosen[j - 1]][i];
  return D;
}

// a - b in the additive group of GF(p^n), codes read as base-p digits.
int minus(int a, int b, int p) {
  int out = 0;
  for (int place = 1; a > 0 || b > 0; place *= p, a /= p, b /= p)
    out += ((a % p - b % p + p) % p) * place;
  return out;
}

// The generating search of every tabulated D(r, r, s) over GF(s), s = p^n:
// row 0 and column 0 zero, entries chosen row by row and left to right in
// increasing code order, rows strictly and columns weakly increasing
// lexicographically (a scheme can always be so ordered), every row against
// every earlier one and every column against every earlier one showing
// each difference at most r/s times (a square scheme over an abelian group
// is one in its rows too); the first complete matrix found.
std::vector<std::vector<int>> searchSquareScheme(int r, int p, int s) {
  const int lambda = r / s;
  std::vector<std::vector<int>> sub(s, std::vector<int>(s));
  for (int a = 0; a < s; ++a)
    for (int b = 0; b < s; ++b)
      sub[a][b] = minus(a, b, p);
  std::vector<std::vector<int>> D(r, std::vector<int>(r, 0));
  // rowDiff[i][a][g]: columns so far where D(i, .) - D(a, .) = g; colDiff likewise.
  std::vector<std::vector<std::vector<int>>> rowDiff(r, std::vector<std::vector<int>>(r, std::vector<int>(s, 0)));
  auto colDiff = rowDiff;
  std::vector<std::vector<int>> count(r, std::vector<int>(s, 0));
  for (int i = 1; i < r; ++i) {
    count[i][0] = 1;
    for (int a = 0; a < i; ++a)
      rowDiff[i][a][0] = 1;
  }
  for (int j = 1; j < r; ++j)
    for (int b = 0; b < j; ++b)
      colDiff[j][b][0] = 1;
  std::function<bool(int, int)> place = [&](int i, int j) {
    if (j == r)
      return i + 1 == r || place(i + 1, 1);
    bool columnTied = true, rowTied = true;
    for (int a = 0; a < i && columnTied; ++a)
      columnTied = D[a][j - 1] == D[a][j];
    for (int b = 0; b < j && rowTied; ++b)
      rowTied = D[i][b] == D[i - 1][b];
    const int from = std::max(columnTied && j >= 2 ? D[i][j - 1] : 0, rowTied && i >= 2 ? D[i - 1][j] : 0);
    for (int x = from; x < s; ++x) {
      bool fits = count[i][x] < lambda;
      for (int a = 0; a < i && fits; ++a)
        fits = rowDiff[i][a][sub[x][D[a][j]]] < lambda;
      for (int b = 0; b < j && fits; ++b)
        fits = colDiff[j][b][sub[x][D[i][b]]] < lambda;
      if (!fits)
        continue;
      auto update = [&](int by) {
        count[i][x] += by;
        for (int a = 0; a < i; ++a)
          rowDiff[i][a][sub[x][D[a][j]]] += by;
        for (int b = 0; b < j; ++b)
          colDiff[j][b][sub[x][D[i][b]]] += by;
      };
      D[i][j] = x;
      update(1);
      if (place(i, j + 1))
        return true;
      update(-1);
    }
    D[i][j] = 0;
    return false;
  };
  if (!place(1, 1))
    return {};
  return D;
}

// The defining property over the additive group of GF(p^n): every
// difference of two columns r/s times.
bool differenceScheme(const matrix<int> &D, int p, int s) {
  const int r = static_cast<int>(D.getRows()), c = static_cast<int>(D.getCols());
  if (r % s != 0)
    return false;
  for (int a = 0; a < c; ++a)
    for (int b = a + 1; b < c; ++b) {
      std::vector<int> count(s, 0);
      for (int i = 0; i < r; ++i) {
        if (D(i, a) < 0 || D(i, a) >= s || D(i, b) < 0 || D(i, b) >= s)
          return false;
        ++count[minus(D(i, a), D(i, b), p)];
      }
      for (int n : count)
        if (n != r / s)
          return false;
    }
  return true;
}

} // namespace

TEST(MixedSchemes, TablesAreWhatTheSearchFinds) {
  for (int r : {6, 12})
    EXPECT_EQ(rowsOf(searchedScheme(r, 3)), searchScheme(r)) << r;
  struct Case {
    int r, p, s;
  };
  for (const Case &c : std::vector<Case>{{6, 3, 3}, {12, 3, 3}, {12, 2, 4}, {20, 5, 5}})
    EXPECT_EQ(rowsOf(searchedScheme(c.r, c.s)), searchSquareScheme(c.r, c.p, c.s)) << c.r << " over " << c.s;
  // D(24, 24, 4): the cocycle pair over Z2 x Z2 x S3 of scripts/gh_search.h.
  EXPECT_EQ(rowsOf(searchedScheme(24, 4)), ghsearch::cocyclicScheme(ghsearch::group("Z2xZ2xS3")));
  EXPECT_THROW(searchedScheme(9, 3), std::invalid_argument);
  EXPECT_TRUE(throwsWith<std::invalid_argument>(
      [] { searchedScheme(12, 2); },
      "Only D(6, 6, 3), D(12, 12, 3), D(12, 12, 4), D(20, 20, 5) and D(24, 24, 4) are tabulated; D(12, 12, 2) was "
      "asked for."));
  EXPECT_THROW(searchedScheme(12, 2), std::invalid_argument);
}

// Every tabulated scheme, the ones added later included, has its defining
// property, develops into an array of strength 2 and names its source; the
// texts that list them follow the table.
TEST(MixedSchemes, EveryTabulatedSchemeHasItsProperty) {
  const std::vector<const tabulated::Table *> schemes = tabulated::ofKind(tabulated::Kind::differenceScheme);
  ASSERT_FALSE(schemes.empty());
  for (const tabulated::Table *t : schemes) {
    int p = 0, n = 0, isPower = 0;
    primes::primepow(t->levels, &p, &n, &isPower);
    ASSERT_TRUE(isPower) << t->levels;
    const matrix<int> D = tabulated::toMatrix(*t);
    EXPECT_TRUE(differenceScheme(D, p, t->levels)) << t->rows << " over " << t->levels;
    EXPECT_TRUE(everyTupleExactly(developScheme(D, field(t->levels)), t->levels, 2, t->rows / t->levels));
    EXPECT_NE(std::string(t->source), "") << t->rows << " over " << t->levels;
    EXPECT_EQ(tabulated::find(tabulated::Kind::differenceScheme, t->rows, t->cols, t->levels), t);
    const std::string pair = "(" + std::to_string(t->rows) + ", " + std::to_string(t->levels) + ")";
    EXPECT_NE(oaconstruct::tabulatedSchemePairs().find(pair), std::string::npos) << pair;
    EXPECT_NE(std::string(registry::find("diffscheme")->admissible).find(pair), std::string::npos) << pair;
  }
}

TEST(MixedSchemes, EverySchemeHasItsProperty) {
  struct Case {
    matrix<int> D;
    int p, s, rows, cols;
  };
  const GF gf3 = field(3);
  const matrix<int> d3 = fieldScheme(field(3), 3);
  const std::vector<Case> cases = {
      {searchedScheme(6, 3), 3, 3, 6, 6},
      {searchedScheme(12, 3), 3, 3, 12, 12},
      {searchedScheme(12, 4), 2, 4, 12, 12},
      {searchedScheme(20, 5), 5, 5, 20, 20},
      {searchedScheme(24, 4), 2, 4, 24, 24},
      {fieldScheme(field(5), 5), 5, 5, 5, 5},
      {fieldScheme(field(4), 2), 2, 2, 4, 4},
      {fieldScheme(field(8), 2), 2, 2, 8, 8},
      {fieldScheme(field(16), 4), 2, 4, 16, 16},
      {fieldScheme(field(9), 3), 3, 3, 9, 9},
      {fieldScheme(field(27), 9), 3, 9, 27, 27},
      {kroneckerScheme(searchedScheme(6, 3), d3, gf3), 3, 3, 18, 18},
      {kroneckerScheme(searchedScheme(12, 3), d3, gf3), 3, 3, 36, 36},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(static_cast<int>(c.D.getRows()), c.rows);
    EXPECT_EQ(static_cast<int>(c.D.getCols()), c.cols);
    EXPECT_TRUE(differenceScheme(c.D, c.p, c.s)) << c.rows << " x " << c.cols << " over " << c.s;
    EXPECT_TRUE(everyTupleExactly(developScheme(c.D, field(c.s)), c.s, 2, c.rows / c.s)) << c.rows;
  }
  matrix<int> broken = searchedScheme(6, 3);
  broken(5, 5) = 1;
  EXPECT_FALSE(differenceScheme(broken, 3, 3));
  EXPECT_TRUE(throwsWith<std::invalid_argument>(
      [&] { developScheme(broken, gf3); },
      "The matrix is not a difference scheme over GF(3): some two columns do not show every difference "
      "equally often."));
  EXPECT_THROW(fieldScheme(field(9), 2), std::invalid_argument);
}

// D(6, 6, 3) gives 6^1 3^6 and, with 2^1 3^1 for the 6-level column, L18 =
// 2^1 3^7; D(12, 12, 3) gives 12^1 3^12 and 2^3 3^13 in 36 runs; D(18, 18, 3)
// gives 18^1 3^18 in 54 runs.
TEST(MixedSchemes, DevelopmentsWithTheirBlockColumn) {
  const GF gf3 = field(3);
  const MixedArray six = addBlockColumn(symmetric(developScheme(searchedScheme(6, 3), gf3), 3), 6, 2);
  EXPECT_EQ(sortedLevels(six), (std::vector<int>{3, 3, 3, 3, 3, 3, 6}));
  EXPECT_TRUE(mixedStrength(six, 2));
  const MixedArray l18 = expandColumn(six, 0, fullFactorial({2, 3}));
  EXPECT_EQ(l18.levels, (std::vector<int>{2, 3, 3, 3, 3, 3, 3, 3}));
  EXPECT_TRUE(mixedStrength(l18, 2));
  const MixedArray d12 = addBlockColumn(symmetric(developScheme(searchedScheme(12, 3), gf3), 3), 12, 2);
  EXPECT_TRUE(mixedStrength(d12, 2));
  const MixedArray d36 = expandColumn(d12, 0, directProduct(boseArray(2, 3), fullFactorial({3})));
  EXPECT_EQ(d36.A.getRows(), 36u);
  EXPECT_TRUE(mixedStrength(d36, 2));
  const MixedArray d18 =
      addBlockColumn(symmetric(developScheme(kroneckerScheme(searchedScheme(6, 3), fieldScheme(gf3, 3), gf3), gf3), 3),
                     18, 2);
  EXPECT_EQ(d18.A.getRows(), 54u);
  EXPECT_TRUE(mixedStrength(d18, 2));
}

// The family OA(rq, r+1, q, 2): at all columns and fewer (the leading ones),
// strength 2 by the tuple counter with every pair r/q times, and at all
// columns no strength 3 where q^3 divides the runs; an (r, q) without a scheme is
// refused after the column bound.
TEST(MixedSchemes, DiffschemeFamilyHasStrengthTwo) {
  struct Case {
    int r, q;
  };
  for (const Case &c : std::vector<Case>{{6, 3}, {12, 3}, {12, 4}, {20, 5}, {24, 4}, {16, 8}, {8, 4}, {27, 9}, {16, 4}, {8, 2}}) {
    for (int ncol : {c.r + 1, c.r, c.r - 1}) {
      ConsoleCapture quiet;
      COrthogonalArray oa;
      int n = 0;
      oa.diffscheme(c.r, c.q, ncol, &n);
      const std::string label = "r=" + std::to_string(c.r) + " q=" + std::to_string(c.q) + " ncol=" + std::to_string(ncol);
      ASSERT_EQ(n, c.r * c.q) << label;
      ASSERT_EQ(oa.getncol(), ncol) << label;
      EXPECT_TRUE(everyTupleExactly(oa.getA(), c.q, 2, c.r / c.q)) << label;
      if (ncol == c.r + 1 && n % (c.q * c.q * c.q) == 0) {
        EXPECT_FALSE(everyTupleExactly(oa.getA(), c.q, 3, n / (c.q * c.q * c.q))) << label;
      }
    }
  }
  COrthogonalArray oa;
  int n = 0;
  EXPECT_TRUE(throwsWith<std::runtime_error>(
      [&] { oa.diffscheme(10, 5, 0, &n); },
      "The difference scheme design needs a D(r, r, q) known here: r and q powers of one prime with q <= r and "
      "GF(r) catalogued, or (r, q) one of (6, 3), (12, 3), (12, 4), (20, 5), (24, 4); had r = 10, q = 5."));
  EXPECT_TRUE(throwsWith<std::runtime_error>([&] { oa.diffscheme(12, 4, 14, &n); },
                                             "At most 13columns are possible for the design."));
}
