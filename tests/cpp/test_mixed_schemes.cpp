// Difference schemes: the searched tables are what their generating search
// finds, every scheme has its defining property by a count over the group
// written here (digit-wise subtraction modulo p), and their developments
// with the block column expanded give the mixed 18- and 36-run arrays.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "mixed/blockcolumn.h"
#include "mixed/diffscheme.h"
#include "mixed/expand.h"
#include "mixed/product.h"
#include "test_mixed_support.h"

using namespace oalib;
using namespace oalib::mixed;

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

// The defining property over the additive group of GF(p^n), codes read as
// base-p digits: every difference of two columns r/s times.
bool differenceScheme(const matrix<int> &D, int p, int s) {
  const int r = static_cast<int>(D.getRows()), c = static_cast<int>(D.getCols());
  auto minus = [p](int a, int b) {
    int out = 0;
    for (int place = 1; a > 0 || b > 0; place *= p, a /= p, b /= p)
      out += ((a % p - b % p + p) % p) * place;
    return out;
  };
  if (r % s != 0)
    return false;
  for (int a = 0; a < c; ++a)
    for (int b = a + 1; b < c; ++b) {
      std::vector<int> count(s, 0);
      for (int i = 0; i < r; ++i) {
        if (D(i, a) < 0 || D(i, a) >= s || D(i, b) < 0 || D(i, b) >= s)
          return false;
        ++count[minus(D(i, a), D(i, b))];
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
    EXPECT_EQ(rowsOf(searchedScheme(r)), searchScheme(r)) << r;
  EXPECT_THROW(searchedScheme(9), std::invalid_argument);
}

TEST(MixedSchemes, EverySchemeHasItsProperty) {
  struct Case {
    matrix<int> D;
    int p, s, rows, cols;
  };
  const GF gf3 = field(3);
  const matrix<int> d3 = fieldScheme(field(3), 3);
  const std::vector<Case> cases = {
      {searchedScheme(6), 3, 3, 6, 6},
      {searchedScheme(12), 3, 3, 12, 12},
      {fieldScheme(field(5), 5), 5, 5, 5, 5},
      {fieldScheme(field(4), 2), 2, 2, 4, 4},
      {fieldScheme(field(8), 2), 2, 2, 8, 8},
      {fieldScheme(field(16), 4), 2, 4, 16, 16},
      {fieldScheme(field(9), 3), 3, 3, 9, 9},
      {fieldScheme(field(27), 9), 3, 9, 27, 27},
      {kroneckerScheme(searchedScheme(6), d3, gf3), 3, 3, 18, 18},
      {kroneckerScheme(searchedScheme(12), d3, gf3), 3, 3, 36, 36},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(static_cast<int>(c.D.getRows()), c.rows);
    EXPECT_EQ(static_cast<int>(c.D.getCols()), c.cols);
    EXPECT_TRUE(differenceScheme(c.D, c.p, c.s)) << c.rows << " x " << c.cols << " over " << c.s;
    EXPECT_TRUE(mixedStrength(developScheme(c.D, field(c.s)), 2)) << c.rows;
  }
  matrix<int> broken = searchedScheme(6);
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
  const MixedArray six = addBlockColumn(developScheme(searchedScheme(6), gf3), 6, 2);
  EXPECT_EQ(sortedLevels(six), (std::vector<int>{3, 3, 3, 3, 3, 3, 6}));
  EXPECT_TRUE(mixedStrength(six, 2));
  const MixedArray l18 = expandColumn(six, 0, fullFactorial({2, 3}));
  EXPECT_EQ(l18.levels, (std::vector<int>{2, 3, 3, 3, 3, 3, 3, 3}));
  EXPECT_TRUE(mixedStrength(l18, 2));
  const MixedArray d12 = addBlockColumn(developScheme(searchedScheme(12), gf3), 12, 2);
  EXPECT_TRUE(mixedStrength(d12, 2));
  const MixedArray d36 = expandColumn(d12, 0, directProduct(boseArray(2, 3), fullFactorial({3})));
  EXPECT_EQ(d36.A.getRows(), 36u);
  EXPECT_TRUE(mixedStrength(d36, 2));
  const MixedArray d18 =
      addBlockColumn(developScheme(kroneckerScheme(searchedScheme(6), fieldScheme(gf3, 3), gf3), gf3), 18, 2);
  EXPECT_EQ(d18.A.getRows(), 54u);
  EXPECT_TRUE(mixedStrength(d18, 2));
}
