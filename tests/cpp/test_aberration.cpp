// The columns of least aberration against an exhaustive search over every
// column set (its patterns from the distance-distribution GWLP, a method of
// its own), designs at a run count, and the minimum-aberration regular
// fractions of Chen, Sun and Wu (1993).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "construct/hadamard.h"
#include "mixed/collapse.h"
#include "select/aberration.h"
#include "select/levels.h"
#include "select/practical.h"
#include "strength/gwlp.h"
#include "test_support.h"

namespace {

using oalib::mixed::MixedArray;
using namespace oalib::select;

// A_{t+1} ... A_{t+3} (at most k) of the pattern.
std::vector<double> counted(const std::vector<double> &pattern, int t) {
  const std::size_t k = pattern.size() - 1;
  return std::vector<double>(pattern.begin() + t + 1,
                             pattern.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(k, t + 3) + 1));
}

bool lexLess(const std::vector<double> &a, const std::vector<double> &b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::abs(a[i] - b[i]) > 1e-9)
      return a[i] < b[i];
  return false;
}

// The least pattern over every assignment of pool columns to the factors
// (a column serves a factor whose level divides its own, collapsed mod
// the level, each column once), by enumeration.
std::vector<double> exhaustive(const MixedArray &pool, const std::vector<int> &levels, int t) {
  const int k = static_cast<int>(levels.size()), P = static_cast<int>(pool.levels.size());
  std::vector<double> best;
  std::vector<int> cols(static_cast<std::size_t>(k));
  std::vector<char> used(static_cast<std::size_t>(P), 0);
  std::function<void(int)> place = [&](int f) {
    if (f == k) {
      oalib::matrix<int> A(pool.A.getRows(), static_cast<std::uint64_t>(k));
      for (std::uint64_t r = 0; r < A.getRows(); ++r)
        for (int j = 0; j < k; ++j)
          A(r, static_cast<std::uint64_t>(j)) = pool.A(r, static_cast<std::uint64_t>(cols[j])) % levels[j];
      const std::vector<double> w = counted(oalib::oastrength::gwlp(levels, A), t);
      if (best.empty() || lexLess(w, best))
        best = w;
      return;
    }
    // Factors of equal level take increasing columns: the pattern ignores their order.
    const int from = f > 0 && levels[f - 1] == levels[f] ? cols[f - 1] + 1 : 0;
    for (int j = from; j < P; ++j)
      if (!used[j] && pool.levels[j] % levels[f] == 0) {
        used[j] = 1;
        cols[f] = j;
        place(f + 1);
        used[j] = 0;
      }
  };
  place(0);
  return best;
}

std::vector<double> patternOf(const ColumnChoice &c) {
  std::vector<double> w;
  for (std::int64_t x : c.words)
    w.push_back(static_cast<double>(x) / static_cast<double>(c.denominator));
  return w;
}

MixedArray plackettBurman(int n) {
  oalib::matrix<int> H(static_cast<std::uint64_t>(n), static_cast<std::uint64_t>(n - 1));
  oalib::oaconstruct::hadamard(n, H, n - 1);
  return oalib::mixed::symmetric(H, 2);
}

TEST(Aberration, LeastPatternEqualsTheExhaustiveSearch) {
  struct Case {
    const char *name;
    MixedArray pool;
    std::vector<int> levels; // sorted: equal levels side by side
  };
  const MixedArray l18 = designLevels({2, 3, 3, 3, 3, 3, 3, 3}, 2).design;     // OA(18, 2^1 3^7)
  const MixedArray l18six = designLevels({6, 3, 3, 3, 3, 3, 3}, 2).design;     // OA(18, 6^1 3^6)
  const MixedArray r16 = designLevels(std::vector<int>(15, 2), 2).design;      // the regular 2^(15-11)
  const MixedArray l16four = designLevels({4, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 2).design;
  const MixedArray r27 = designLevels(std::vector<int>(13, 3), 2).design;      // the regular 3^(13-10)
  const MixedArray r25 = designLevels(std::vector<int>(6, 5), 2).design;       // the regular 5^(6-4)
  const MixedArray r64 = designLevels(std::vector<int>(21, 4), 2).design;      // the regular 4^(21-18)
  const MixedArray r81 = designLevels(std::vector<int>(10, 9), 2).design;      // the regular 9^(10-8)
  const std::vector<Case> cases = {
      {"2^1 3^4 in L18", l18, {2, 3, 3, 3, 3}},
      {"3^5 in L18", l18, {3, 3, 3, 3, 3}},
      {"2^1 3^3 from 6^1 3^6 (collapsed)", l18six, {2, 3, 3, 3}},
      {"6^1 3^3", l18six, {6, 3, 3, 3}},
      {"2^6 in the regular 16 runs", r16, {2, 2, 2, 2, 2, 2}},
      {"2^8 in the regular 16 runs", r16, {2, 2, 2, 2, 2, 2, 2, 2}},
      {"2^5 in Plackett-Burman 12", plackettBurman(12), {2, 2, 2, 2, 2}},
      {"2^6 in Plackett-Burman 20", plackettBurman(20), {2, 2, 2, 2, 2, 2}},
      {"4^1 2^6 in 4^1 2^12", l16four, {2, 2, 2, 2, 2, 2, 4}},
      {"2^5 in 4^1 2^12 (the 4-level column collapsed too)", l16four, {2, 2, 2, 2, 2}},
      {"3^6 in the regular 27 runs", r27, {3, 3, 3, 3, 3, 3}},
      {"3^9 in the regular 27 runs", r27, {3, 3, 3, 3, 3, 3, 3, 3, 3}},
      {"5^4 in the regular 25 runs", r25, {5, 5, 5, 5}},
      {"4^4 in the regular 64 runs over GF(4)", r64, {4, 4, 4, 4}},
      {"9^4 in the regular 81 runs over GF(9)", r81, {9, 9, 9, 9}},
  };
  for (const Case &c : cases) {
    const ColumnChoice choice = leastAberration(c.pool, c.levels, 2);
    EXPECT_TRUE(choice.exact) << c.name;
    const std::vector<double> want = exhaustive(c.pool, c.levels, 2);
    const std::vector<double> got = patternOf(choice);
    ASSERT_EQ(got.size(), want.size()) << c.name;
    for (std::size_t i = 0; i < want.size(); ++i)
      EXPECT_NEAR(got[i], want[i], 1e-9) << c.name << ", A" << i + 3;
    // The design of the choice has the pattern reported.
    const MixedArray d = chosenDesign(c.pool, c.levels, choice);
    EXPECT_EQ(d.levels, c.levels) << c.name;
    const std::vector<double> built = counted(oalib::oastrength::gwlp(c.levels, d.A), 2);
    for (std::size_t i = 0; i < want.size(); ++i)
      EXPECT_NEAR(built[i], want[i], 1e-9) << c.name << ", A" << i + 3 << " of the design";
    EXPECT_TRUE(unbalancedByCounting(c.levels, d.A, 2).empty()) << c.name;
  }
}

TEST(Aberration, FirstColumnsKeepThePoolsOrderAndABudgetStopSaysSo) {
  const MixedArray r16 = designLevels(std::vector<int>(15, 2), 2).design;
  const ColumnChoice first = firstColumns(r16, std::vector<int>(6, 2), 2);
  EXPECT_EQ(first.columns, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(first.exact);
  // A budget of one unit stops the search at once: the greedy choice, not proven.
  const MixedArray pb = plackettBurman(20);
  const ColumnChoice stopped = leastAberration(pb, std::vector<int>(8, 2), 2, nullptr, false, 1);
  EXPECT_FALSE(stopped.exact);
  EXPECT_EQ(stopped.columns.size(), 8u);
  EXPECT_TRUE(throwsWith<std::invalid_argument>(
      [&] { leastAberration(r16, std::vector<int>(16, 2), 2); },
      "The array 2^15 has too few columns for the factors asked for."));
  EXPECT_TRUE(throwsWith<std::invalid_argument>(
      [&] { leastAberration(r16, {3, 2}, 2); }, "The array 2^15 has too few columns for the factors asked for."));
}

TEST(Aberration, RegularFractionsOfChenSunAndWu) {
  // Minimum-aberration 2^(k-p) (Chen, Sun and Wu 1993): runs, k, A3, A4, A5.
  struct Case {
    int runs, k;
    double a3, a4, a5;
  };
  const Case cases[] = {{16, 5, 0, 0, 1},  {16, 6, 0, 3, 0},  {16, 7, 0, 7, 0},  {16, 8, 0, 14, 0},
                        {16, 9, 4, 14, 8}, {32, 7, 0, 1, 2},  {32, 10, 0, 10, 16}, {8, 5, 2, 1, 0}};
  for (const Case &c : cases) {
    const PracticalDesign d = practicalLevels(std::vector<int>(static_cast<std::size_t>(c.k), 2), 2, c.runs,
                                              Aberration::least);
    const std::string label = std::to_string(c.runs) + " runs, " + std::to_string(c.k) + " factors";
    ASSERT_EQ(d.design.A.getRows(), static_cast<std::uint64_t>(c.runs)) << label;
    const std::vector<double> p = oalib::oastrength::gwlp(d.plan.plan.levels, d.design.A);
    EXPECT_DOUBLE_EQ(p[3], c.a3) << label;
    EXPECT_DOUBLE_EQ(p[4], c.a4) << label;
    EXPECT_DOUBLE_EQ(p[5], c.a5) << label;
    EXPECT_TRUE(d.plan.choice.exact) << label;
    EXPECT_NE(practicalText(d.plan).find("columns: least aberration A3 = "), std::string::npos) << label;
  }
}

TEST(Aberration, BeyondTheBudgetTheTabuSearchGoesLower) {
  // Requests where the branch and bound stops at its budget: the tabu search
  // after it must go below what the branch and bound reached alone, and
  // every length counted is reported, as the design has it.
  struct Case {
    int runs, k;
    double a3, a4; // at most
  };
  // 128 runs, 20 factors: the branch and bound alone stopped at A4 = 44.
  // 124 factors: the 3 columns of PG(6, 2) left out meet 3 * 63 - 3 + 1
  // of its 2667 lines when they form a line themselves, one fewer
  // otherwise: A3 = 2480 at least, reached only so.  64 runs, 42 factors:
  // A4 = 1975 alone.  128 runs, 29 factors: A4 = 292 alone, 289 from the
  // best found and the doubled 2^(5-1); 266 from the points of weight 5 or
  // more of GF(2)^7.
  const Case cases[] = {{128, 20, 0, 36}, {128, 124, 2480, 75051}, {64, 42, 160, 1970}, {128, 29, 0, 266}};
  for (const Case &c : cases) {
    const std::vector<int> levels(static_cast<std::size_t>(c.k), 2);
    const PracticalDesign d = practicalLevels(levels, 2, c.runs, Aberration::least);
    const std::string label = std::to_string(c.runs) + " runs, " + std::to_string(c.k) + " factors";
    ASSERT_EQ(d.design.A.getRows(), static_cast<std::uint64_t>(c.runs)) << label;
    EXPECT_TRUE(unbalancedByCounting(levels, d.design.A, 2).empty()) << label;
    const std::vector<double> p = oalib::oastrength::gwlp(levels, d.design.A);
    EXPECT_DOUBLE_EQ(p[3], c.a3) << label;
    EXPECT_LE(p[4], c.a4) << label;
    const std::vector<double> reported = patternOf(d.plan.choice);
    ASSERT_EQ(reported.size(), 3u) << label;
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_DOUBLE_EQ(reported[i], p[3 + i]) << label << ", A" << i + 3;
    EXPECT_FALSE(d.plan.choice.exact) << label;
    EXPECT_NE(practicalText(d.plan).find("(best found)"), std::string::npos) << label;
  }
}

TEST(Aberration, RunCountsReachedOrTheNearestNamed) {
  struct Reached {
    std::vector<int> levels;
    int runs;
    int replicates;
  };
  const Reached reached[] = {{std::vector<int>(6, 2), 12, 1}, {std::vector<int>(6, 2), 24, 1},
                             {{2, 3, 3, 3, 3}, 36, 1},        {{3, 3, 3, 3}, 18, 1},
                             {{2, 3}, 30, 5},                 {{2, 2, 3}, 12, 1},
                             {std::vector<int>(3, 3), 27, 1}};
  for (const Reached &r : reached) {
    const PracticalDesign d = practicalLevels(r.levels, 2, r.runs, Aberration::least);
    const std::string label = oalib::mixed::levelText(r.levels) + " in " + std::to_string(r.runs);
    EXPECT_EQ(d.design.A.getRows(), static_cast<std::uint64_t>(r.runs)) << label;
    EXPECT_EQ(d.plan.plan.runs, r.runs) << label;
    EXPECT_EQ(d.plan.replicates, r.replicates) << label;
    EXPECT_EQ(d.design.levels, r.levels) << label;
    EXPECT_TRUE(unbalancedByCounting(r.levels, d.design.A, 2).empty()) << label;
  }
  // More runs, less aberration: 2^1 3^4 at 18 and at 36 runs.
  const double at18 = oalib::oastrength::gwlp({2, 3, 3, 3, 3}, practicalLevels({2, 3, 3, 3, 3}, 2, 0, Aberration::least).design.A)[3];
  const double at36 = oalib::oastrength::gwlp({2, 3, 3, 3, 3}, practicalLevels({2, 3, 3, 3, 3}, 2, 36, Aberration::least).design.A)[3];
  EXPECT_DOUBLE_EQ(at18, 3.5);
  EXPECT_LT(at36, at18);
  EXPECT_TRUE(throwsWith<std::runtime_error>(
      [] { practicalLevels(std::vector<int>(6, 2), 2, 14, Aberration::least); },
      "No design has exactly 14 runs for 2^6 with strength 2; the nearest run counts that work are 12 and 16."));
  EXPECT_TRUE(throwsWith<std::runtime_error>(
      [] { practicalLevels(std::vector<int>(6, 2), 2, 6, Aberration::least); },
      "No design has exactly 6 runs for 2^6 with strength 2; the nearest run count that works is 8."));
  EXPECT_TRUE(throwsWith<std::runtime_error>(
      [] { candidatesAt(6, 2, 2, 14); },
      "No design has exactly 14 runs for 6 factors at 2 levels with strength 2; the nearest run counts that work "
      "are 12 and 16."));
  EXPECT_TRUE(throwsWith<std::invalid_argument>([] { practicalLevels({2, 2}, 2, -1, Aberration::least); },
                                                "The run count must be positive; -1 was asked for."));
}

TEST(Aberration, NoneKeepsTheFirstColumnsOfThePlan) {
  for (const std::vector<int> &levels : {std::vector<int>{2, 3, 3, 3, 3}, std::vector<int>{4, 2, 2, 2, 2, 2, 2}}) {
    const PracticalDesign none = practicalLevels(levels, 2, 0, Aberration::none);
    const LevelDesign plan = designLevels(levels, 2);
    EXPECT_EQ(rowsOf(none.design.A), rowsOf(plan.design.A));
    EXPECT_EQ(planText(none.plan.plan), planText(plan.plan));
  }
  // For k factors at q levels, buildDesign's array.
  const PracticalSymmetric none = practicalSymmetric(6, 2, 2, 0, Aberration::none);
  oalib::COrthogonalArray oa;
  buildDesign(oa, 6, 2, 2);
  EXPECT_EQ(rowsOf(none.A), rowsOf(oa.getA()));
  // The least pattern of the constructions of 8 runs: 2^(6-3) with A3 = 4.
  const PracticalSymmetric least = practicalSymmetric(6, 2, 2, 0, Aberration::least);
  EXPECT_DOUBLE_EQ(oalib::oastrength::gwlp(std::vector<int>(6, 2), least.A)[3], 4);
  const PracticalSymmetric sixteen = practicalSymmetric(6, 2, 2, 16, Aberration::least);
  EXPECT_DOUBLE_EQ(oalib::oastrength::gwlp(std::vector<int>(6, 2), sixteen.A)[4], 3);
  EXPECT_EQ(sixteen.A.getRows(), 16u);
  // All 65 columns of Bose's 4096 runs at 64 levels: every choice is alike,
  // and the words of 65 columns are beyond the budget (counting them took
  // minutes): the columns as built, their pattern not counted.
  const PracticalSymmetric bose = practicalSymmetric(65, 64, 2, 0, Aberration::least);
  EXPECT_EQ(bose.chosen.construction, "bose");
  EXPECT_EQ(bose.columns, "least aberration (every choice alike at this strength)");
  EXPECT_TRUE(bose.choice.words.empty());
}

} // namespace
