// The tabulated mixed arrays (construct/tabulated.h, Kind::mixedArray): each
// by the independent counter, and the level lists the planner now serves in
// 36 runs through them, their designs counted too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Lists -> runs: before these arrays the planner needed 72 or more.
TEST(MixedTabulated, ListsInThirtySixRuns) {
  struct Case {
    std::vector<int> levels;
    int runs;
  };
  const std::vector<Case> cases = {
      {listOf({{2, 1}, {3, 3}, {6, 3}}), 36}, {listOf({{3, 7}, {6, 3}}), 36},
      {listOf({{2, 3}, {3, 10}}), 36},        {listOf({{2, 2}, {6, 2}}), 36},
      {listOf({{2, 1}, {3, 8}, {6, 2}}), 36}, {listOf({{2, 2}, {3, 4}, {6, 2}}), 36},
      {listOf({{6, 3}, {3, 1}, {2, 1}}), 36}, {listOf({{2, 2}, {3, 5}, {6, 2}}), 36},
      {listOf({{2, 9}, {3, 4}, {6, 2}}), 36}, {listOf({{2, 10}, {3, 5}, {6, 1}}), 36},
  };
  for (const Case &c : cases) {
    const std::string name = mixed::levelText(c.levels);
    const select::LevelDesign d = select::designLevels(c.levels, 2);
    EXPECT_EQ(d.plan.runs, c.runs) << name;
    EXPECT_EQ(unbalancedByCounting(c.levels, d.design.A, 2), "") << name;
  }
}
