// The level-list search: a table of level lists and the runs of the design
// found, each design checked by the independent mixed counter of the tests
// with its columns in the order asked for; the plans' texts; the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "select/fit.h"
#include "select/levels.h"
#include "test_mixed_support.h"

using namespace oalib;
using namespace oalib::select;

namespace {

// "2^1 3^7" to {2, 3, 3, 3, 3, 3, 3, 3}.
std::vector<int> expand(const std::vector<std::pair<int, int>> &powers) {
  std::vector<int> levels;
  for (const auto &entry : powers)
    levels.insert(levels.end(), entry.second, entry.first);
  return levels;
}

} // namespace

TEST(Levels, RunsForLevelLists) {
  struct Case {
    std::vector<std::pair<int, int>> levels; // (levels, factors), in the order asked for
    int t, runs;
  };
  const std::vector<Case> cases = {
      {{{2, 1}, {3, 7}}, 2, 18},            // L18
      {{{3, 4}, {2, 3}}, 2, 36},            // 2^3 3^4, 3-level factors first
      {{{2, 2}, {6, 1}}, 2, 12},            // 6^1 2^2, the 6 last
      {{{6, 3}}, 2, 36},
      {{{2, 6}, {4, 1}, {2, 6}}, 2, 16},    // 4^1 2^12
      {{{8, 1}, {2, 8}}, 2, 16},
      {{{3, 3}, {4, 3}}, 2, 144},           // the catalogue's full factorial has 1728
      {{{4, 1}, {3, 1}, {2, 1}}, 2, 24},
      {{{2, 2}, {4, 6}}, 2, 32},
      {{{5, 1}, {2, 5}}, 2, 20},            // OA(20, 19, 2, 2) in 5 groups balancing 6 columns
      {{{2, 3}, {5, 1}, {2, 3}}, 2, 20},    // 5^1 2^6
      {{{2, 4}, {3, 1}}, 2, 12},            // OA(12, 11, 2, 2) in 3 groups balancing 4 columns
      {{{3, 5}, {2, 5}}, 2, 36},
      {{{2, 5}, {3, 3}, {4, 1}}, 2, 72},
      {{{2, 10}, {3, 1}}, 2, 24},           // D(12, 12, 2) developed, 12 levels collapsed to 3
      {{{2, 11}, {3, 12}}, 2, 36},
      {{{10, 3}}, 2, 100},
      {{{12, 3}}, 2, 144},
      {{{6, 1}, {3, 6}}, 2, 18},
      {{{12, 1}, {2, 4}}, 2, 24},
      {{{2, 6}, {4, 3}}, 2, 16},
      {{{4, 5}}, 2, 16},
      {{{9, 1}, {3, 9}}, 2, 27},
      {{{2, 7}}, 2, 8},                     // no symmetric array: 4^1 2^4 expanded
      {{{2, 1}, {3, 25}}, 2, 54},
      {{{2, 1}, {5, 11}}, 2, 50},
      {{{10, 1}, {5, 10}}, 2, 50},
      {{{3, 13}, {2, 3}}, 2, 36},
      {{{15, 2}}, 2, 225},
      {{{4, 13}, {3, 1}}, 2, 48},           // D(12, 12, 4) developed, 12 levels expanded by 3^1 4^1
      {{{5, 21}, {4, 1}}, 2, 100},          // D(20, 20, 5) developed, 20 levels expanded by 4^1 5^1
      {{{4, 23}}, 2, 96},                   // D(24, 24, 4) developed (128 runs without it)
      {{{4, 20}, {2, 10}, {24, 1}}, 2, 96}, // D(24, 24, 4), its 24 blocks as the 24-level factor
      {{{8, 17}}, 2, 128},
      {{{3, 3}, {6, 2}}, 2, 36},            // OA(2, 2^1) times OA(18, 6^1 3^4), one 6 split and merged
      {{{6, 1}, {3, 5}, {6, 1}}, 2, 36},    // 6^2 3^5, the prime product has 72
      {{{2, 1}, {3, 3}, {6, 3}}, 2, 36},    // the tabulated OA(36, 2^1 3^3 6^3) (72 as a split product)
      {{{2, 4}}, 3, 8},
      {{{2, 8}}, 3, 16},
      {{{3, 4}}, 3, 27},
      {{{6, 3}}, 3, 216},
      {{{2, 1}, {3, 3}}, 3, 54},
      {{{6, 2}, {2, 2}}, 3, 72},            // 2^4 of strength 3 in 8 runs times 3^2, merged
  };
  for (const Case &c : cases) {
    const std::vector<int> levels = expand(c.levels);
    const std::string name = mixed::levelText(levels) + " t=" + std::to_string(c.t);
    const LevelDesign d = designLevels(levels, c.t);
    EXPECT_EQ(d.plan.runs, c.runs) << name << "\n" << planText(d.plan);
    EXPECT_EQ(static_cast<int>(d.design.A.getRows()), d.plan.runs) << name;
    EXPECT_EQ(d.design.levels, levels) << name;
    EXPECT_TRUE(mixedStrength(d.design, c.t)) << name << "\n" << planText(d.plan);
    EXPECT_EQ(planLevels(levels, c.t).runs, d.plan.runs) << name;
  }
}

TEST(Levels, PlanTexts) {
  EXPECT_EQ(planText(planLevels({8, 2, 2, 2, 2, 2, 2, 2, 2}, 2)),
            "OA(16, 8^1 2^8), strength 2\n"
            "base: the field scheme D(8, 8, 2) of GF(8) developed, its 8 blocks as one more column\n");
  EXPECT_EQ(planText(planLevels({2, 6, 2}, 2)),
            "OA(12, 2^1 6^1 2^1), strength 2\n"
            "base: direct product of [Bose's OA(q^2, q+1, q, 2), q = 2] and [full factorial 3^1]\n"
            "then: the prime-power columns of each factor merged into one column\n");
  const LevelPlan l18 = planLevels({3, 3, 3, 3, 2, 3, 3, 3}, 2);
  EXPECT_EQ(l18.levels, (std::vector<int>{3, 3, 3, 3, 2, 3, 3, 3}));
  EXPECT_EQ(l18.strength, 2);
  EXPECT_EQ(l18.methods.size(), 0u);
  const LevelPlan hadamard = planLevels(expand({{2, 11}, {3, 12}}), 2);
  ASSERT_EQ(hadamard.methods.size(), 1u);
  EXPECT_EQ(hadamard.base, "D(12, 12, 3) developed, its 12 blocks as one more column");
  EXPECT_EQ(hadamard.methods[0].rfind("the column of 12 levels expanded by ", 0), 0u) << hadamard.methods[0];
}

TEST(Levels, Refusals) {
  EXPECT_TRUE(throwsWith<std::invalid_argument>([] { planLevels({}, 2); },
                                                "A design needs at least 1 factor; no levels were given."));
  EXPECT_TRUE(throwsWith<std::invalid_argument>([] { designLevels({2, 1, 3}, 2); },
                                                "Every factor needs at least 2 levels; 1 was asked for."));
  EXPECT_TRUE(throwsWith<std::invalid_argument>(
      [] { planLevels({2, 3}, 3); },
      "The strength must lie between 1 and the number of factors, 2; t = 3 was asked for."));
  EXPECT_THROW(planLevels({2, 3}, 0), std::invalid_argument);
  EXPECT_TRUE(throwsWith<std::runtime_error>(
      [] { planLevels({1291, 1291, 1291}, 3); },
      "No design reaches the levels 1291^3 with strength 3 in at most 2147483647 runs: the smallest full "
      "factorial has 2151685171 runs, and no construction or method gives fewer (strength 3 is kept only by "
      "the constructions of that strength, collapsing and products)."));
  EXPECT_TRUE(throwsWith<std::runtime_error>(
      [] { planLevels({46349, 46349}, 2); },
      "No design reaches the levels 46349^2 with strength 2 in at most 2147483647 runs: the smallest full "
      "factorial has 2148229801 runs, and no construction or method gives fewer (the symmetric constructions, "
      "block columns, difference schemes, expansions and products were tried)."));
}

// Levels near the int range: the bounds of the search (q^2 p, 2q^2, Q q, the
// products of parts) are formed without overflow (the sanitizer build
// checks), and every such list is refused with the smallest full factorial.
TEST(Levels, LevelsNearTheIntRange) {
  EXPECT_TRUE(throwsWith<std::runtime_error>(
      [] { planLevels({2147483647, 2147483647}, 2); },
      "No design reaches the levels 2147483647^2 with strength 2 in at most 2147483647 runs: the smallest full "
      "factorial has 4611686014132420609 runs, and no construction or method gives fewer (the symmetric "
      "constructions, block columns, difference schemes, expansions and products were tried)."));
  const std::vector<std::pair<std::vector<int>, int>> refused = {
      {{2147483647, 2147483647, 2147483647}, 3}, {{2147483647, 2}, 2}, {{1073741824, 2}, 2},
      {{46341, 46341}, 2},    {{2147483646, 3}, 2}, {{65536, 32768, 2}, 2}, {{2147483647, 6, 6}, 2}};
  for (const auto &c : refused) {
    const std::string name = mixed::levelText(c.first) + " t=" + std::to_string(c.second);
    try {
      planLevels(c.first, c.second);
      ADD_FAILURE() << name << " was planned";
    } catch (const std::runtime_error &e) {
      std::vector<int> sorted = c.first; // the message names the levels in increasing order
      std::sort(sorted.begin(), sorted.end());
      EXPECT_EQ(std::string(e.what()).rfind("No design reaches the levels " + mixed::levelText(sorted), 0), 0u)
          << name << ": " << e.what();
    }
  }
  EXPECT_EQ(planLevels({2147483647}, 1).runs, 2147483647);
}

// The column matching against Kuhn's augmenting paths written plainly (each
// search a recursive scan from column 0), on random column levels with
// requests of divisors of some of them, many factors of equal level among
// them: the same columns for every factor, in the same order.
TEST(Levels, ColumnMatchingAsKuhnsPaths) {
  std::mt19937 rng(20261225);
  const std::vector<int> pool = {2, 3, 4, 6, 8, 12, 9};
  for (int trial = 0; trial < 300; ++trial) {
    const int k = 1 + static_cast<int>(rng() % 40);
    mixed::MixedArray m;
    for (int j = 0; j < k; ++j)
      m.levels.push_back(pool[rng() % pool.size()]);
    m.A = matrix<int>(24, static_cast<std::uint64_t>(k));
    for (int i = 0; i < 24; ++i)
      for (int j = 0; j < k; ++j)
        m.A(i, j) = static_cast<int>(rng() % static_cast<unsigned>(m.levels[j]));
    // A request served by a random set of the columns, each factor a divisor
    // of its column's level, sorted.
    std::vector<int> R;
    for (int j = 0; j < k; ++j)
      if (rng() % 4 != 0) {
        std::vector<int> divisors;
        for (int d = 2; d <= m.levels[j]; ++d)
          if (m.levels[j] % d == 0)
            divisors.push_back(d);
        R.push_back(divisors[rng() % divisors.size()]);
      }
    if (R.empty())
      continue;
    std::sort(R.begin(), R.end());
    std::vector<int> owner(static_cast<std::size_t>(k), -1), choice(R.size(), -1);
    std::vector<char> seen;
    std::function<bool(int)> augment = [&](int i) {
      for (int j = 0; j < k; ++j)
        if (!seen[j] && m.levels[j] % R[i] == 0) {
          seen[j] = 1;
          if (owner[j] < 0 || augment(owner[j])) {
            owner[j] = i;
            choice[i] = j;
            return true;
          }
        }
      return false;
    };
    for (std::size_t i = 0; i < R.size(); ++i) {
      seen.assign(static_cast<std::size_t>(k), 0);
      ASSERT_TRUE(augment(static_cast<int>(i)));
    }
    const mixed::MixedArray fitted = select::fitColumns(m, R);
    ASSERT_EQ(fitted.levels, R);
    for (std::size_t j = 0; j < R.size(); ++j)
      for (int i = 0; i < 24; ++i)
        ASSERT_EQ(fitted.A(i, j), m.A(i, choice[j]) % R[j]) << "trial " << trial << ", factor " << j;
  }
}

// A million two-level factors are planned from their one distinct level.
TEST(Levels, MillionFactorsPlanned) {
  const LevelPlan plan = planLevels(std::vector<int>(1000000, 2), 2);
  EXPECT_EQ(plan.runs, 1000004);
  EXPECT_EQ(plan.base, "Hadamard OA(N, N-1, 2, 2) with N = 1000004, q = 2");
}
