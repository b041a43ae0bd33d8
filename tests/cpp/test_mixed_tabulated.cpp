// The tabulated mixed arrays (construct/tabulated.h, Kind::mixedArray): each
// by the independent counter, and the level lists the planner now serves in
// 36 or 72 runs through them, their designs counted too.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "construct/diffscheme.h"
#include "construct/hadamard.h"
#include "construct/tabulated.h"
#include "select/levels.h"
#include "test_support.h"

using namespace oalib;

namespace {

std::vector<int> listOf(std::initializer_list<std::pair<int, int>> powers) {
  std::vector<int> levels;
  for (const auto &p : powers)
    levels.insert(levels.end(), static_cast<std::size_t>(p.second), p.first);
  return levels;
}

} // namespace

TEST(MixedTabulated, EveryTabulatedArrayHasStrengthTwo) {
  const auto arrays = tabulated::ofKind(tabulated::Kind::mixedArray);
  ASSERT_FALSE(arrays.empty());
  for (const tabulated::Table *t : arrays) {
    const std::vector<int> levels = tabulated::columnLevels(*t);
    int top = 0;
    for (int s : levels) {
      EXPECT_GE(s, 2);
      top = std::max(top, s);
    }
    EXPECT_EQ(top, t->levels);
    const matrix<int> A = tabulated::toMatrix(*t);
    EXPECT_EQ(unbalancedByCounting(levels, A, 2), "") << t->rows << " x " << t->cols;
    // Strength 2 and no more: a tabulated array is no full factorial.
    EXPECT_NE(unbalancedByCounting(levels, A, 3), "");
  }
}

// OA(36, 6^1 2^10 3^8) from D(12, 12, 3) and OA(12, 11, 2, 2): the first
// 6-subset S of the scheme's rows (lexicographic) on which the most columns
// j >= 1 hold every symbol twice; scheme rows in S (increasing) take the
// runs of the Hadamard array with symbol 0 in column 0, the others those
// with 1, in order; run 3k + c: 3 a + c (a that symbol), the Hadamard
// columns 1 ... 10, D(k, j) + c for the balanced j.  Then every 6-level
// symbol (a, c) meets each value of such a column twice.
TEST(MixedTabulated, SchemeHalvesArrayIsItsConstruction) {
  const matrix<int> D = oaconstruct::searchedScheme(12, 3);
  matrix<int> H(12, 11);
  oaconstruct::hadamard(12, H, 11);
  std::vector<int> bestSet, bestColumns;
  for (unsigned mask = 0; mask < (1u << 12); ++mask) {
    if (__builtin_popcount(mask) != 6)
      continue;
    std::vector<int> columns;
    for (int j = 1; j < 12; ++j) {
      int count[3] = {0, 0, 0};
      for (int k = 0; k < 12; ++k)
        if (mask >> k & 1)
          ++count[D(k, j)];
      if (count[0] == 2 && count[1] == 2 && count[2] == 2)
        columns.push_back(j);
    }
    std::vector<int> set;
    for (int k = 0; k < 12; ++k)
      if (mask >> k & 1)
        set.push_back(k);
    // Lexicographic order of the sets, the first best kept.
    if (columns.size() > bestColumns.size() || (columns.size() == bestColumns.size() && set < bestSet)) {
      bestSet = set;
      bestColumns = columns;
    }
  }
  ASSERT_EQ(bestColumns.size(), 8u);
  std::vector<int> run(12), half[2];
  for (int r = 0; r < 12; ++r)
    half[H(r, 0)].push_back(r);
  std::size_t used[2] = {0, 0};
  for (int k = 0; k < 12; ++k) {
    const int side = std::find(bestSet.begin(), bestSet.end(), k) != bestSet.end() ? 0 : 1;
    run[k] = half[side][used[side]++];
  }
  std::vector<std::vector<int>> rows;
  for (int k = 0; k < 12; ++k)
    for (int c = 0; c < 3; ++c) {
      std::vector<int> row = {3 * H(run[k], 0) + c};
      for (int b = 1; b <= 10; ++b)
        row.push_back(H(run[k], b));
      for (int j : bestColumns)
        row.push_back((D(k, j) + c) % 3);
      rows.push_back(row);
    }
  const tabulated::Table *t = tabulated::find(tabulated::Kind::mixedArray, 36, 19, 6);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(rowsOf(tabulated::toMatrix(*t)), rows);
}

// OA(72, 6^2 3^10 2^21) from D(12, 12, 3) and OA(12, 11, 2, 2): run
// 36 z + 3 i + x (z in {0, 1}, scheme and Hadamard row i, x in GF(3)); the
// first Hadamard column c and scheme column j >= 1 (c first) with D(i, j)
// holding every symbol twice where column c is 0; columns 3 z + x,
// 3 (H(i, c) + z) + D(i, j) + x, D(i, j') + x for the other j' >= 1, the
// 11 Hadamard columns, and H(i, b) + z for b other than c.
TEST(MixedTabulated, DoubledSchemeArrayIsItsConstruction) {
  const matrix<int> D = oaconstruct::searchedScheme(12, 3);
  matrix<int> H(12, 11);
  oaconstruct::hadamard(12, H, 11);
  int c = -1, j = -1;
  for (int b = 0; b < 11 && c < 0; ++b)
    for (int k = 1; k < 12 && c < 0; ++k) {
      int count[3] = {0, 0, 0};
      for (int i = 0; i < 12; ++i)
        if (H(i, b) == 0)
          ++count[D(i, k)];
      if (count[0] == 2 && count[1] == 2 && count[2] == 2)
        c = b, j = k;
    }
  ASSERT_GE(c, 0);
  std::vector<std::vector<int>> rows;
  for (int z = 0; z < 2; ++z)
    for (int i = 0; i < 12; ++i)
      for (int x = 0; x < 3; ++x) {
        std::vector<int> row = {3 * z + x, 3 * (H(i, c) ^ z) + (D(i, j) + x) % 3};
        for (int k = 1; k < 12; ++k)
          if (k != j)
            row.push_back((D(i, k) + x) % 3);
        for (int b = 0; b < 11; ++b)
          row.push_back(H(i, b));
        for (int b = 0; b < 11; ++b)
          if (b != c)
            row.push_back(H(i, b) ^ z);
        rows.push_back(row);
      }
  const tabulated::Table *t = tabulated::find(tabulated::Kind::mixedArray, 72, 33, 6);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(rowsOf(tabulated::toMatrix(*t)), rows);
}

// Lists -> runs: before these arrays the planner needed 48, 72 or more.
TEST(MixedTabulated, ListsInTheirTabulatedRuns) {
  struct Case {
    std::vector<int> levels;
    int runs;
  };
  const std::vector<Case> cases = {
      {listOf({{2, 1}, {3, 3}, {6, 3}}), 36}, {listOf({{3, 7}, {6, 3}}), 36},
      {listOf({{2, 3}, {3, 10}}), 36},        {listOf({{2, 2}, {6, 2}}), 36},
      {listOf({{2, 1}, {3, 8}, {6, 2}}), 36}, {listOf({{2, 2}, {3, 4}, {6, 2}}), 36},
      {listOf({{6, 3}, {3, 1}, {2, 1}}), 36}, {listOf({{2, 2}, {3, 7}, {6, 2}}), 36},
      {listOf({{2, 9}, {3, 4}, {6, 2}}), 36}, {listOf({{2, 10}, {3, 8}, {6, 1}}), 36},
      {listOf({{2, 11}, {3, 9}}), 36},        {listOf({{2, 27}, {3, 1}}), 36},
      {listOf({{2, 20}, {3, 1}}), 36},        {listOf({{2, 20}, {3, 2}}), 36},
      {listOf({{2, 8}, {6, 3}}), 36},         {listOf({{2, 5}, {6, 3}}), 36},
      {listOf({{2, 3}, {3, 9}, {6, 2}}), 72}, {listOf({{2, 21}, {3, 10}, {6, 2}}), 72},
      {listOf({{2, 9}, {3, 9}, {6, 2}}), 72}, {listOf({{2, 11}, {3, 1}, {6, 1}}), 36},
      {listOf({{2, 18}, {3, 1}, {6, 1}}), 36}, {listOf({{2, 16}, {3, 4}}), 36},
  };
  for (const Case &c : cases) {
    const std::string name = mixed::levelText(c.levels);
    const select::LevelDesign d = select::designLevels(c.levels, 2);
    EXPECT_EQ(d.plan.runs, c.runs) << name;
    EXPECT_EQ(unbalancedByCounting(c.levels, d.design.A, 2), "") << name;
  }
}

// OA(36, 3^4 2^16) of the orbit search: run 3 i + x (scheme row i, x in
// GF(3)), the 3-level columns D(i, j) + x for j = 1 ... 4; the shift
// x -> x + 1 in every block of three runs maps each of the four triples of
// 2-level columns onto itself (column 3a + s is column 3a shifted by s) and
// fixes the last four, constant on the blocks.
TEST(MixedTabulated, OrbitArrayHasItsShiftSymmetry) {
  const matrix<int> D = oaconstruct::searchedScheme(12, 3);
  const tabulated::Table *t = tabulated::find(tabulated::Kind::mixedArray, 36, 20, 3);
  ASSERT_NE(t, nullptr);
  const matrix<int> A = tabulated::toMatrix(*t);
  for (int i = 0; i < 12; ++i)
    for (int x = 0; x < 3; ++x) {
      const int run = 3 * i + x;
      for (int j = 1; j <= 4; ++j)
        EXPECT_EQ(A(run, j - 1), (D(i, j) + x) % 3) << run;
      for (int a = 0; a < 4; ++a)
        for (int s = 0; s < 3; ++s)
          EXPECT_EQ(A(run, 4 + 3 * a + s), A(3 * i + (x + s) % 3, 4 + 3 * a)) << run;
      for (int h = 16; h < 20; ++h)
        EXPECT_EQ(A(run, h), A(3 * i, h)) << run;
    }
}
