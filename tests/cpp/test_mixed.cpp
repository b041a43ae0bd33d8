// Mixed-level strength verification: the reports and their verbosity, an
// independent counter of level combinations on mixed arrays built here from
// the mathematics (full factorials, a 4-level column from two 2-level ones,
// collapsed columns) and on random arrays, agreement with the symmetric
// checks when all levels are equal, thread counts, and inferLevels.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "console_capture.h"
#include "facade/COrthogonalArray.h"
#include "strength/mixed.h"
#include "strength/oastrength.h"
#include "test_mixed_support.h"
#include "test_support.h"

using namespace oalib;
using namespace oalib::oastrength;

namespace {

// Strength t by the independent counter of test_mixed_support.h; none above
// the number of columns.
bool mixedStrengthHolds(const std::vector<int> &levels, const matrix<int> &A, int t) {
  return t <= static_cast<int>(A.getCols()) && mixedStrength(mixed::MixedArray{A, levels}, t);
}

int countedStrength(const std::vector<int> &levels, const matrix<int> &A) {
  if (!mixedStrengthHolds(levels, A, 0))
    return -1;
  int t = 0;
  while (mixedStrengthHolds(levels, A, t + 1))
    ++t;
  return t;
}

// All combinations of the levels, the last column fastest.
matrix<int> fullFactorial(const std::vector<int> &levels) {
  int N = 1;
  for (int s : levels)
    N *= s;
  matrix<int> A(N, levels.size());
  for (int r = 0; r < N; ++r)
    for (int j = static_cast<int>(levels.size()) - 1, x = r; j >= 0; x /= levels[j], --j)
      A(r, j) = x % levels[j];
  return A;
}

// OA(8, 4^1 2^4, 2): from the 2^3 factorial (a, b, c), the 4-level column
// 2a + b (the pair a, b replaced) and c, a + c, b + c, a + b + c mod 2.
matrix<int> fourAndTwos() {
  matrix<int> A(8, 5);
  for (int r = 0; r < 8; ++r) {
    const int a = r >> 2, b = (r >> 1) & 1, c = r & 1;
    const std::vector<int> row = {2 * a + b, c, a ^ c, b ^ c, a ^ b ^ c};
    for (int j = 0; j < 5; ++j)
      A(r, j) = row[j];
  }
  return A;
}

int strengthOf(const std::vector<int> &levels, const matrix<int> &A, int verbose = 0) {
  int str = -7;
  OA_strength_mixed(levels, A, &str, verbose);
  return str;
}

matrix<int> boseArray(int q) {
  COrthogonalArray oa;
  int n = 0;
  oa.bose(q, 0, &n);
  return oa.getA();
}

} // namespace

TEST(MixedReports, Texts) {
  const matrix<int> A = fourAndTwos();
  const std::vector<int> levels = {4, 2, 2, 2, 2};
  Printed p = run([&] { return strengthOf(levels, A, 2); });
  EXPECT_EQ(p.result, 2);
  EXPECT_EQ(p.text, "The array has strength (at least) 0.\n"
                    "The array has strength (at least) 1.\n"
                    "The array has strength (at least) 2.\n"
                    "Array is not of strength 3.  The first violation arises for\n"
                    "the columns (A(,0),A(,1),A(,2)) with 4 x 2 x 2 = 16 level combinations,\n"
                    "which do not divide the 8 rows evenly.\n");

  matrix<int> twice = A;
  twice(7, 3) = 1; // rows 6 and 7 now agree in the pair (0, 3): (3,1) twice
  p = run([&] { return OA_strt_mixed(levels, twice, 2, 2); });
  EXPECT_EQ(p.result, 0);
  EXPECT_EQ(p.text, "Array is not of strength 2.  The first violation arises for\n"
                    "the number of times (A(,0),A(,3)) = (3,0).\n"
                    "This happened in 0 rows, it should have happened in 1 rows.\n");

  matrix<int> outside = A;
  outside(5, 1) = 2;
  p = run([&] { return strengthOf(levels, outside, 2); });
  EXPECT_EQ(p.result, -1);
  EXPECT_EQ(p.text, "Array is not even of strength 0, that is there are elements\n"
                    "outside the levels 0 through s-1 of their columns.\n"
                    "The first exception is A[5,1] = 2, where column 1 has s = 2 levels.\n");
  // Column 0 with 4 levels takes the 2 that column 1 may not.
  EXPECT_EQ(OA_str0_mixed(levels, outside, 0), 0);
}

TEST(MixedReports, ReasonsAndTheirVerbosity) {
  const matrix<int> A = fourAndTwos();
  struct Case {
    const char *name;
    std::function<int(int)> check;
    int minimum;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"short list", [&](int v) { return OA_strt_mixed({4, 2, 2}, A, 2, v); }, 1,
       "The level list has 3 entries, but the array has 5 columns.\n"},
      {"level zero", [&](int v) { return OA_str0_mixed({4, 2, 0, 2, 2}, A, v); }, 1,
       "Column 2 cannot have 0 levels.\n"},
      {"negative t", [&](int v) { return OA_strt_mixed({4, 2, 2, 2, 2}, A, -2, v); }, 1,
       "Don't know how to verify strength -2.  It doesn't\nmake sense.\n"},
      {"too few columns", [&](int v) { return OA_strt_mixed({4, 2, 2, 2, 2}, A, 6, v); }, 1,
       "Array has only 5 column(s).  At least 6\ncolumns are necessary for strength 6 to make sense.\n"},
      {"strength 1, rows", [&](int v) { return OA_strt_mixed({4, 3, 2, 2, 2}, A, 1, v); }, 2,
       "Array is not of strength 1.  The first violation arises for\n"
       "the columns (A(,1)) with 3 = 3 level combinations,\n"
       "which do not divide the 8 rows evenly.\n"},
  };
  for (const Case &c : cases)
    for (int verbose = 0; verbose <= 2; ++verbose) {
      const Printed p = run([&] { return c.check(verbose); });
      EXPECT_EQ(p.result, 0) << c.name;
      EXPECT_EQ(p.text, verbose >= c.minimum ? c.text : "") << c.name << " at verbosity " << verbose;
    }
  EXPECT_EQ(strengthOf({4, 2, 2}, A), -1);
}

TEST(MixedCounting, AgreesWithAnIndependentCounter) {
  std::mt19937 rng(7);
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
  std::vector<std::pair<std::vector<int>, matrix<int>>> arrays;
  for (const std::vector<int> &levels : std::vector<std::vector<int>>{{2, 3, 4}, {3, 2, 2, 5}, {6, 2}, {2, 2, 3, 3}})
    arrays.push_back({levels, fullFactorial(levels)});
  arrays.push_back({{4, 2, 2, 2, 2}, fourAndTwos()});
  // The 4-level column collapsed to 2 levels by x mod 2 keeps strength 2.
  matrix<int> collapsed = fourAndTwos();
  for (int r = 0; r < 8; ++r)
    collapsed(r, 0) %= 2;
  arrays.push_back({{2, 2, 2, 2, 2}, collapsed});
  const std::size_t built = arrays.size();
  for (std::size_t i = 0; i < built; ++i)
    for (int trial = 0; trial < 6; ++trial) {
      matrix<int> B = arrays[i].second;
      const int r = pick(0, static_cast<int>(B.getRows()) - 1), c = pick(0, static_cast<int>(B.getCols()) - 1);
      B(r, c) = pick(-1, arrays[i].first[c]);
      arrays.push_back({arrays[i].first, B});
    }
  // Random arrays over random level lists, rows a multiple of some products.
  for (int trial = 0; trial < 60; ++trial) {
    std::vector<int> levels(pick(1, 5));
    for (int &s : levels)
      s = pick(1, 4);
    const int N = pick(1, 4) * 12;
    matrix<int> A(N, levels.size());
    for (int r = 0; r < N; ++r)
      for (std::size_t j = 0; j < levels.size(); ++j)
        A(r, j) = pick(0, levels[j] - 1);
    arrays.push_back({levels, A});
  }
  for (const auto &[levels, A] : arrays) {
    ConsoleCapture quiet;
    EXPECT_EQ(strengthOf(levels, A), countedStrength(levels, A));
    for (int t = 0; t <= 4; ++t)
      EXPECT_EQ(OA_strt_mixed(levels, A, t, 0), mixedStrengthHolds(levels, A, t) ? 1 : 0) << t;
  }
  ConsoleCapture quiet;
  EXPECT_EQ(strengthOf({2, 3, 4}, fullFactorial({2, 3, 4})), 3);
  EXPECT_EQ(strengthOf({4, 2, 2, 2, 2}, fourAndTwos()), 2);
}

TEST(MixedCounting, EqualLevelsReportAsTheSymmetricCheck) {
  // With q levels everywhere the mixed violation report is the one of
  // OA_strt (work below the progress threshold, so no progress lines).
  matrix<int> A = boseArray(7);
  const std::vector<int> levels(A.getCols(), 7);
  for (int verbose = 0; verbose <= 2; ++verbose)
    EXPECT_EQ(run([&] { return OA_strt_mixed(levels, A, 2, verbose); }).text,
              run([&] { return OA_strt(7, A, 2, verbose); }).text);
  A(30, 5) = (A(30, 5) + 3) % 7;
  for (int verbose = 0; verbose <= 2; ++verbose) {
    const Printed mixed = run([&] { return OA_strt_mixed(levels, A, 2, verbose); });
    const Printed symmetric = run([&] { return OA_strt(7, A, 2, verbose); });
    EXPECT_EQ(mixed.result, 0);
    EXPECT_EQ(mixed.text, symmetric.text);
  }
}

TEST(MixedCounting, SameTextsForEveryThreadCount) {
  // Bose over GF(32) with its last column collapsed to 2 levels, and a broken
  // copy: progress lines at verbosity 1 (work above 10^7).
  matrix<int> A = boseArray(32);
  for (std::uint64_t r = 0; r < A.getRows(); ++r)
    A(r, 32) %= 2;
  std::vector<int> levels(33, 32);
  levels[32] = 2;
  matrix<int> broken = A;
  broken(1023, 20) = (broken(1023, 20) + 1) % 32;
  for (const matrix<int> *B : std::vector<const matrix<int> *>{&A, &broken})
    for (int verbose = 0; verbose <= 2; ++verbose) {
      const Printed one = run([&] { return strengthOf(levels, *B, verbose); });
      for (int n : {2, 3, 8}) {
        const int previous = setThreads(n);
        const Printed many = run([&] { return strengthOf(levels, *B, verbose); });
        setThreads(previous);
        EXPECT_EQ(many.result, one.result);
        EXPECT_EQ(many.text, one.text) << n << " threads, verbosity " << verbose;
      }
    }
  EXPECT_EQ(strengthOf(levels, A), 2);
  EXPECT_EQ(strengthOf(levels, broken), 0); // column 20 no longer balanced
  const std::string progress = run([&] { return OA_strt_mixed(levels, A, 2, 1); }).text;
  EXPECT_NE(progress.find("No violation of strength 2 involves column 32.\n"), std::string::npos);
}

TEST(MixedLevels, InferredFromTheArray) {
  EXPECT_EQ(inferLevels(fourAndTwos()), (std::vector<int>{4, 2, 2, 2, 2}));
  EXPECT_EQ(inferLevels(matrixFromRows({{-3, 0, INT_MAX}, {-1, 5, 0}})), (std::vector<int>{1, 6, INT_MAX}));
  EXPECT_TRUE(inferLevels(matrix<int>()).empty());
}
