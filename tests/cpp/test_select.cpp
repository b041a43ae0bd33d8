// The selector: which constructions reach k factors at q levels with
// strength t, why none does, and the designs it builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "console_capture.h"
#include "oalib.h"
#include "test_support.h"

using namespace oalib;
using select::Candidate;

namespace {

struct Request {
  int k, q, t;
};

std::string label(const Request &r) {
  return "k=" + std::to_string(r.k) + " q=" + std::to_string(r.q) + " t=" + std::to_string(r.t);
}

std::string label(const Candidate &c) {
  return c.construction + "(" + std::to_string(c.int1) + ") N=" + std::to_string(c.runs) +
         " cols=" + std::to_string(c.maxColumns);
}

::testing::AssertionResult sameCandidate(const Candidate &actual, const Candidate &expected) {
  if (actual.construction == expected.construction && actual.int1 == expected.int1 &&
      actual.runs == expected.runs && actual.maxColumns == expected.maxColumns)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "had " << label(actual) << ", expected " << label(expected);
}

} // namespace

// The first candidate, worked out by hand from the run counts q^2, q^t,
// 2q^2, lambda*q^2, 2q^3, 2q^akn, q^n, N, 2N, q^3 and the column counts q+1,
// 2q, lambda*q, 2q+1, 2q^2+2q+1, 2(q^akn-1)/(q-1)-1, (q^n-1)/(q-1), N-1, N,
// q+2 (the Hadamard orders 4, 8, 12, ... 88 all exist), and r*q, r+1 for the
// difference schemes D(r, r, q).
TEST(SelectChoice, FirstCandidateByHand) {
  struct Case {
    Request r;
    Candidate first;
  };
  const std::vector<Case> cases = {
      {{4, 3, 2}, {"bose", 0, 9, 4}},
      {{7, 3, 2}, {"addelkemp", 0, 18, 7}},        // bose has 4 columns, bosebushl(3) 27 runs
      {{20, 3, 2}, {"addelkemp3", 0, 54, 25}},     // bosebushl(9) needs 81 runs
      {{27, 3, 2}, {"bosebushl", 9, 81, 27}},      // addelkemp3 has 25 columns
      {{30, 3, 2}, {"raohamming", 4, 81, 40}},     // addelkempn(4) needs 162 runs
      {{41, 3, 2}, {"addelkempn", 4, 162, 79}},    // raohamming(4) has 40 columns, bosebushl(27) 243 runs
      {{13, 3, 2}, {"raohamming", 3, 27, 13}},     // addelkemp3 needs 54 runs
      {{8, 3, 2}, {"bosebushl", 3, 27, 9}},        // ahead of raohamming(3), also 27 runs: q is a prime
      {{14, 4, 2}, {"raohamming", 3, 64, 21}},     // ahead of bosebushl(4), also 64 runs: q is not a prime
      {{21, 4, 2}, {"raohamming", 3, 64, 21}},
      {{34, 8, 2}, {"raohamming", 3, 512, 73}},    // ahead of bosebushl(8)
      {{10, 4, 2}, {"diffscheme", 12, 48, 13}},    // D(12, 12, 4): one more column than 4r runs need
      {{13, 4, 2}, {"diffscheme", 12, 48, 13}},
      {{12, 5, 2}, {"diffscheme", 20, 100, 21}},   // D(20, 20, 5) ahead of raohamming(3)'s 125 runs
      {{22, 4, 2}, {"diffscheme", 24, 96, 25}},    // D(24, 24, 4): 96 runs, not bosebushl(8)'s 128
      {{21, 5, 2}, {"diffscheme", 20, 100, 21}},
      {{17, 8, 2}, {"diffscheme", 16, 128, 17}},   // bosebush has 16 columns
      {{16, 8, 2}, {"bosebush", 0, 128, 16}},      // ahead of diffscheme(16), also 128 runs
      {{33, 8, 2}, {"diffscheme", 32, 256, 33}},   // D(32, 32, 8) of GF(32); bosebushl(4) has 32 columns
      {{80, 3, 2}, {"bosebushl", 27, 243, 81}},    // addelkempn(4) has 79 columns
      {{6, 5, 3}, {"busht", 3, 125, 6}},
      {{4, 3, 4}, {"busht", 4, 81, 4}},            // t = q + 1
      {{3, 2, 3}, {"busht", 3, 8, 3}},             // t > q keeps strength t
      {{10, 8, 2}, {"bosebush", 0, 128, 16}},      // no Addelman-Kempthorne at q = 8
      {{20, 16, 2}, {"bosebush", 0, 512, 32}},
      {{5, 4, 2}, {"bose", 0, 16, 5}},
      {{9, 4, 2}, {"addelkemp", 0, 32, 9}},        // bosebush and bosebushl(2) have 8 columns
      {{4, 2, 2}, {"foldover", 4, 8, 4}},          // strength 3, ahead of bosebush and the others of 8 runs
      {{7, 2, 2}, {"raohamming", 3, 8, 7}},
      {{11, 2, 2}, {"hadamard", 12, 12, 11}},      // Plackett and Burman's 12 runs
      {{19, 2, 2}, {"hadamard", 20, 20, 19}},
      {{40, 2, 2}, {"hadamard", 44, 44, 43}},
      {{265, 2, 2}, {"hadamard", 268, 268, 267}},  // Goethals-Seidel H(268), not 272
      {{10, 2, 3}, {"foldover", 12, 24, 12}},
      {{4, 2, 3}, {"foldover", 4, 8, 4}},          // ahead of bushext(2), also OA(8, 4, 2, 3)
      {{6, 4, 3}, {"bushext", 0, 64, 6}},
      {{5, 4, 3}, {"busht", 3, 64, 5}},            // ahead of bushext, also 64 runs
      {{5, 2, 2}, {"addelkemp", 0, 8, 5}},
      {{14, 2, 2}, {"raohamming", 4, 16, 15}},     // addelkemp3 has 13 columns
      {{17, 2, 2}, {"hadamard", 20, 20, 19}},      // addelkempn(4) needs 32 runs
      {{12, 9, 2}, {"addelkemp", 0, 162, 19}},     // bosebushl(3) over GF(27) needs 243 runs
      {{1, 3, 1}, {"bose", 0, 9, 4}},
      {{5, 3, 1}, {"addelkemp", 0, 18, 7}},        // strength 1 from the strength-2 constructions
      {{5, 46337, 2}, {"bose", 0, 2147117569, 46338}},
  };
  for (const Case &c : cases) {
    std::string reason = "stale";
    const std::vector<Candidate> list = select::candidates(c.r.k, c.r.q, c.r.t, &reason);
    ASSERT_FALSE(list.empty()) << label(c.r) << ": " << reason;
    EXPECT_TRUE(sameCandidate(list.front(), c.first)) << label(c.r);
    EXPECT_EQ(reason, "") << label(c.r);
  }
}

// 7 factors at 3 levels: GF(3^m) is catalogued up to m = 18, and 2*3^18 is
// the last 2*3^akn within the int range, so bosebushl runs over lambda =
// 3 ... 3^17, addelkempn over akn = 2 ... 18 and raohamming over n = 3 ...
// 19 (3^19 < 2^31 < 3^20).
TEST(SelectChoice, WholeListInOrder) {
  const std::vector<Candidate> list = select::candidates(7, 3, 2, nullptr);
  const std::vector<Candidate> head = {
      {"addelkemp", 0, 18, 7},   {"addelkempn", 2, 18, 7},   {"bosebushl", 3, 27, 9},
      {"raohamming", 3, 27, 13}, {"addelkemp3", 0, 54, 25},  {"addelkempn", 3, 54, 25},
      {"bosebushl", 9, 81, 27},  {"raohamming", 4, 81, 40},  {"addelkempn", 4, 162, 79},
      {"bosebushl", 27, 243, 81}, {"raohamming", 5, 243, 121}, {"addelkempn", 5, 486, 241}};
  ASSERT_EQ(list.size(), 17u + 1u + 1u + 17u + 17u);
  for (std::size_t i = 0; i < head.size(); ++i)
    EXPECT_TRUE(sameCandidate(list[i], head[i])) << "entry " << i;
  EXPECT_TRUE(sameCandidate(list[list.size() - 2], {"bosebushl", 129140163, 1162261467, 387420489}));
  EXPECT_TRUE(sameCandidate(list.back(), {"raohamming", 19, 1162261467, 581130733}));
  for (std::size_t i = 1; i < list.size(); ++i)
    EXPECT_LE(list[i - 1].runs, list[i].runs) << "entry " << i;

  // Strength 2 at q levels: bose first, then Bush with str = 2, equal runs.
  const std::vector<Candidate> pair = select::candidates(2, 46337, 2, nullptr);
  ASSERT_EQ(pair.size(), 2u);
  EXPECT_TRUE(sameCandidate(pair[1], {"busht", 2, 2147117569, 46338}));
  // Strength 3 or more at odd q: Bush alone.
  EXPECT_EQ(select::candidates(4, 3, 3, nullptr).size(), 1u);
  // Two levels, strength 3, 8 factors: the foldover of the smallest Hadamard
  // order N >= 8 only.
  const std::vector<Candidate> folds = select::candidates(8, 2, 3, nullptr);
  ASSERT_EQ(folds.size(), 1u);
  EXPECT_TRUE(sameCandidate(folds[0], {"foldover", 8, 16, 8}));
  // At most 12 runs: the Plackett-Burman array alone.
  const std::vector<Candidate> within = select::candidates(11, 2, 2, nullptr, 12);
  ASSERT_EQ(within.size(), 1u);
  EXPECT_TRUE(sameCandidate(within[0], {"hadamard", 12, 12, 11}));
  for (const Candidate &c : select::candidates(5, 3, 2, nullptr, 100))
    EXPECT_LE(c.runs, 100) << label(c);
}

TEST(SelectChoice, ConstructionsThatRefuseTheLevels) {
  for (int q : {8, 16, 32}) {
    for (const Candidate &c : select::candidates(2, q, 2, nullptr)) {
      EXPECT_EQ(c.construction.rfind("addelkemp", 0), std::string::npos) << "q=" << q << " " << label(c);
      if (c.construction == "bosebushl") {
        EXPECT_EQ(c.int1 & (c.int1 - 1), 0) << "lambda a power of 2 at q=" << q;
      }
    }
  }
  // q = 25 = 5^2: no bosebush; lambda = 5^m for GF(5^(m+2)) (catalogued up
  // to 5^12) with 5^m * 25^2 runs within the int range (5^13 is, 5^14 not).
  std::vector<int> lambdas;
  for (const Candidate &c : select::candidates(2, 25, 2, nullptr)) {
    EXPECT_NE(c.construction, "bosebush");
    if (c.construction == "bosebushl")
      lambdas.push_back(c.int1);
  }
  EXPECT_EQ(lambdas, (std::vector<int>{5, 25, 125, 625, 3125, 15625, 78125, 390625, 1953125}));
}

TEST(SelectRefusal, ReasonForEveryRefusal) {
  struct Case {
    Request r;
    const char *reason;
  };
  const std::vector<Case> cases = {
      {{4, 6, 2}, "6 levels: 6 is not a prime power, so no Galois field GF(6) exists."},
      {{4, INT_MAX - 1, 2},
       "2147483646 levels: 2147483646 is not a prime power, so no Galois field GF(2147483646) exists."},
      {{3, 2809, 2},
       "2809 levels: GF(2809) = GF(53^2) is not in the catalogue of Galois fields, so no construction works "
       "at 2809 levels."},
      {{3, 1 << 30, 2},
       "1073741824 levels: GF(1073741824) = GF(2^30) is not in the catalogue of Galois fields, so no "
       "construction works at 1073741824 levels."},
      {{30, 2, 27},
       "No construction gives 30 factors at 2 levels with strength 27: only Bush's OA(q^27, q+1, q, 27) reaches "
       "strength 27, and it has at most 3 columns at 2 levels."},
      {{5, 1009, 4},
       "No construction gives 5 factors at 1009 levels with strength 4: only Bush's OA(q^4, q+1, q, 4) reaches "
       "strength 4, and it would have 1009^4 runs, more than an int (2147483647) can count."},
      {{5, 46349, 2},
       "No construction gives 5 factors at 46349 levels with strength 2: the smallest, Bose's OA(q^2, q+1, q, "
       "2), would have 46349^2 runs, more than an int (2147483647) can count."},
      {{46339, 46337, 1},
       "No construction gives 46339 factors at 46337 levels with strength 1: the most columns at 46337 levels are "
       "46338, from Bose's OA(q^2, q+1, q, 2) (2147117569 runs)."},
      {{INT_MAX, 2, 2},
       "No construction gives 2147483647 factors at 2 levels with strength 2: the most columns at 2 levels are "
       "2147483639, from Hadamard OA(N, N-1, 2, 2) with N = 2147483640 (2147483640 runs)."},
      {{INT_MAX, 8, 2},
       "No construction gives 2147483647 factors at 8 levels with strength 2: the most columns at 8 levels are "
       "153391689, from Rao-Hamming OA(q^n, (q^n-1)/(q-1), q, 2) with n = 10 (1073741824 runs)."},
      {{INT_MAX, INT_MAX, INT_MAX},
       "No construction gives 2147483647 factors at 2147483647 levels with strength 2147483647: only Bush's "
       "OA(q^2147483647, q+1, q, 2147483647) reaches strength 2147483647, and it would have "
       "2147483647^2147483647 runs, more than an int (2147483647) can count."},
      {{2, 3, 3}, "Strength 3 needs at least 3 factors; 2 factors were asked for."},
      {{1, 3, 2}, "Strength 2 needs at least 2 factors; 1 factor was asked for."},
      {{3, 2, INT_MAX}, "Strength 2147483647 needs at least 2147483647 factors; 3 factors were asked for."},
      {{0, 3, 2}, "A design needs at least 1 factor; 0 factors were asked for."},
      {{INT_MIN, INT_MIN, INT_MIN}, "A design needs at least 1 factor; -2147483648 factors were asked for."},
      {{3, 3, 0}, "The strength must be at least 1; t = 0 was asked for."},
      {{3, 3, INT_MIN}, "The strength must be at least 1; t = -2147483648 was asked for."},
      {{3, 1, 2}, "A factor needs at least 2 levels; q = 1 was asked for."},
      {{3, INT_MIN, 2}, "A factor needs at least 2 levels; q = -2147483648 was asked for."},
  };
  for (const Case &c : cases) {
    std::string reason;
    EXPECT_TRUE(select::candidates(c.r.k, c.r.q, c.r.t, &reason).empty()) << label(c.r);
    EXPECT_EQ(reason, c.reason) << label(c.r);
    EXPECT_TRUE(select::candidates(c.r.k, c.r.q, c.r.t, nullptr).empty()) << label(c.r);
  }
  COrthogonalArray oa;
  std::string reason;
  EXPECT_TRUE(select::candidates(11, 2, 2, &reason, 11).empty());
  EXPECT_EQ(reason, "No construction gives 11 factors at 2 levels with strength 2 in at most 11 runs: the fewest "
                    "runs are 12, from Hadamard OA(N, N-1, 2, 2) with N = 12.");
  EXPECT_TRUE(select::candidates(4, 3, 3, &reason, 26).empty());
  EXPECT_EQ(reason, "No construction gives 4 factors at 3 levels with strength 3 in at most 26 runs: the fewest "
                    "runs are 27, from Bush's OA(q^3, q+1, q, 3).");
  EXPECT_TRUE(select::candidates(57, 3, 3, &reason, 1000).empty());
  EXPECT_EQ(reason, "No construction gives 57 factors at 3 levels with strength 3 in at most 1000 runs: the fewest "
                    "runs are 2187, from linear OA(q^m, k, q, t) with tm = 307.");
  // Refusals of the request itself keep their texts in the one choice.
  EXPECT_TRUE(throwsWith<std::runtime_error>([&] { select::buildDesign(oa, 2, 3, 3); },
                                             "Strength 3 needs at least 3 factors; 2 factors were asked for."));
  EXPECT_TRUE(throwsWith<std::runtime_error>([&] { select::choose(11, 2, 2, 11); },
                                             "No construction gives 11 factors at 2 levels with strength 2 in at "
                                             "most 11 runs: the fewest runs are 12, from Hadamard OA(N, N-1, 2, 2) "
                                             "with N = 12."));
  EXPECT_TRUE(throwsWith<std::invalid_argument>([&] { select::build(oa, {"bush", 3, 27, 4}, 3, 0); },
                                                "No construction is called bush."));
}

// Every listed run count and column count is what the facade builds with
// every column asked for.
TEST(SelectFacade, ListedSizesAreBuilt) {
  const std::vector<Request> requests = {{2, 2, 2}, {2, 3, 2}, {2, 4, 2}, {2, 5, 2}, {2, 7, 2}, {2, 8, 2},
                                         {2, 9, 2}, {3, 2, 3}, {3, 3, 3}, {4, 3, 4}, {4, 5, 4}, {5, 4, 5}};
  int built = 0;
  for (const Request &r : requests) {
    for (const Candidate &c : select::candidates(r.k, r.q, r.t, nullptr)) {
      if (std::int64_t{c.runs} * c.maxColumns > 2000000)
        continue;
      ConsoleCapture quiet;
      COrthogonalArray oa;
      select::build(oa, c, r.q, 0);
      EXPECT_EQ(oa.getnrow(), c.runs) << label(r) << " " << label(c);
      EXPECT_EQ(oa.getncol(), c.maxColumns) << label(r) << " " << label(c);
      EXPECT_EQ(oa.getA().getRows(), static_cast<std::uint64_t>(c.runs)) << label(r) << " " << label(c);
      EXPECT_EQ(oa.getq(), r.q) << label(r) << " " << label(c);
      ++built;
    }
  }
  EXPECT_GT(built, 80) << built;
}

// The design built has exactly k columns and strength t: every t columns
// show every t-tuple N / q^t times.
TEST(SelectFacade, DesignsHaveKColumnsAndStrengthT) {
  const std::vector<Request> requests = {
      {1, 3, 1},  {1, 2, 1},  {2, 2, 2},  {3, 2, 2},  {4, 2, 2},  {5, 2, 2}, {14, 2, 2}, {17, 2, 2},
      {4, 3, 2},  {7, 3, 2},  {9, 3, 2},  {20, 3, 2}, {27, 3, 2}, {30, 3, 2}, {5, 3, 1}, {5, 4, 2},
      {9, 4, 2},  {6, 4, 2},  {10, 8, 2}, {12, 9, 2}, {6, 5, 2},  {11, 5, 2}, {3, 2, 3}, {6, 5, 3},
      {4, 3, 4},  {4, 3, 3},  {5, 4, 4},  {13, 11, 2}, {7, 2, 2},  {11, 2, 2}, {13, 3, 2}, {19, 2, 2},
      {10, 2, 3}, {4, 2, 3},  {6, 4, 3},  {21, 4, 2}, {40, 3, 2}, {4, 2, 2},  {12, 4, 2}, {35, 2, 2}};
  for (const Request &r : requests) {
    ConsoleCapture quiet;
    COrthogonalArray oa;
    const select::Choice choice = select::buildDesign(oa, r.k, r.q, r.t);
    // A single factor at strength 1 takes its full factorial of q runs.
    ASSERT_EQ(choice.planned, r.k == 1 && r.t == 1) << label(r);
    const int runs = choice.planned ? choice.plan.runs : choice.candidates.front().runs;
    if (!choice.planned) {
      EXPECT_TRUE(sameCandidate(choice.candidates.front(), select::candidates(r.k, r.q, r.t, nullptr).front()))
          << label(r);
    }
    const matrix<int> &A = oa.getA();
    ASSERT_EQ(A.getCols(), static_cast<std::uint64_t>(r.k)) << label(r);
    ASSERT_EQ(A.getRows(), static_cast<std::uint64_t>(runs)) << label(r);
    EXPECT_EQ(oa.getncol(), r.k) << label(r);
    EXPECT_EQ(oa.getnrow(), runs) << label(r);
    EXPECT_EQ(oa.getq(), r.q) << label(r);
    const int tuples = primes::ipow(r.q, r.t);
    ASSERT_EQ(runs % tuples, 0) << label(r);
    EXPECT_TRUE(everyTupleExactly(A, r.q, r.t, runs / tuples)) << label(r);
  }
}

namespace {

// The fewest runs of the classical arrays for k factors at q levels (q a
// prime power up to 16) with strength t = 2, or t = 3 at q = 2, from their
// run and column formulas alone: Bose, Bose-Bush (lambda = p^m),
// Addelman-Kempthorne (q odd, 2 or 4), Rao-Hamming, the Hadamard arrays and
// their foldovers (q = 2; every multiple of 4 up to 88 is a Hadamard order)
// and Bush's arrays with their extension (q a power of 2).
long long fewestClassicalRuns(int k, int q, int t, int p) {
  long long best = LLONG_MAX;
  const auto offer = [&](long long runs, long long columns) {
    if (columns >= k)
      best = std::min(best, runs);
  };
  const long long Q = q;
  if (t == 3) {
    offer(8, 3);
    for (long long N = 4; N <= 88; N += 4)
      offer(2 * N, N);
    offer(8, 4);
    return best;
  }
  offer(Q * Q, Q + 1);
  for (long long lambda = p; lambda * Q * Q < (1LL << 31); lambda *= p)
    offer(lambda * Q * Q, lambda * Q);
  long long power = Q;
  for (int n = 2; power * Q < (1LL << 31); ++n) {
    power *= Q;
    offer(power, (power - 1) / (Q - 1));
    if (q % 2 == 1 || q == 2 || q == 4)
      offer(2 * power, 2 * (power - 1) / (Q - 1) - 1);
  }
  if (q == 2)
    for (long long N = 4; N <= 88; N += 4) {
      offer(N, N - 1);
      offer(2 * N, N);
    }
  if ((q & (q - 1)) == 0)
    offer(Q * Q * Q, Q + 2);
  return best;
}

} // namespace

// For every symmetric request k = 2 ... 40 at q in {2, 3, 4, 5, 7, 8, 9, 11,
// 13, 16} with t = 2, and at q = 2 with t = 3, the chosen design has no more
// runs than the smallest classical array.
TEST(SelectGoal, NoMoreRunsThanTheSmallestClassicalArray) {
  struct Levels {
    int q, p;
  };
  for (const Levels l : {Levels{2, 2}, Levels{3, 3}, Levels{4, 2}, Levels{5, 5}, Levels{7, 7}, Levels{8, 2},
                         Levels{9, 3}, Levels{11, 11}, Levels{13, 13}, Levels{16, 2}})
    for (int t : {2, 3}) {
      if (t == 3 && l.q != 2)
        continue;
      for (int k = t; k <= 40; ++k) {
        const Request r{k, l.q, t};
        const std::vector<Candidate> list = select::candidates(k, l.q, t, nullptr);
        ASSERT_FALSE(list.empty()) << label(r);
        EXPECT_LE(list.front().runs, fewestClassicalRuns(k, l.q, t, l.p)) << label(r);
        EXPECT_GE(select::strength(list.front()), t) << label(r);
      }
    }
}

// One selector for both forms of a symmetric request: (k, q, t) and the
// level list q^k answer alike on a grid of k, q (prime powers or not) and t,
// with the same runs; where the level planner has fewer runs than every
// registered construction, or answers where none does, the choice is its
// plan and the design built is the level design itself.  The registered
// list keeps its order otherwise.
TEST(Select, BothRequestFormsAgree) {
  ConsoleCapture quiet;
  for (int q : {2, 3, 4, 5, 6, 7, 8, 9, 10, 12})
    for (int k : {1, 2, 3, 4, 5, 6, 7, 9, 13})
      for (int t = 1; t <= std::min(k, 4); ++t) {
        const std::string name = label({k, q, t});
        const std::vector<int> levels(static_cast<std::size_t>(k), q);
        select::LevelPlan plan;
        bool planned = true;
        try {
          plan = select::planLevels(levels, t);
        } catch (const std::runtime_error &) {
          planned = false;
        }
        select::Choice choice;
        try {
          choice = select::choose(k, q, t);
        } catch (const std::runtime_error &) {
          EXPECT_FALSE(planned) << name << " is refused, but the level list has a plan";
          continue;
        }
        ASSERT_TRUE(planned) << name << " is chosen, but the level list has no plan";
        const int runs = choice.planned ? choice.plan.runs : choice.candidates.front().runs;
        EXPECT_EQ(runs, plan.runs) << name;
        if (choice.planned) {
          EXPECT_EQ(select::planText(choice.plan), select::planText(plan)) << name;
          EXPECT_TRUE(choice.candidates.empty() || choice.candidates.front().runs > plan.runs) << name;
        }
        if (q * k > 60 || runs > 1024)
          continue; // the builds below on the small requests
        COrthogonalArray oa;
        const select::Choice built = select::buildDesign(oa, k, q, t);
        EXPECT_EQ(built.planned, choice.planned) << name;
        ASSERT_EQ(oa.getA().getRows(), static_cast<std::uint64_t>(runs)) << name;
        ASSERT_EQ(oa.getA().getCols(), static_cast<std::uint64_t>(k)) << name;
        EXPECT_TRUE(unbalancedByCounting(levels, oa.getA(), t).empty()) << name;
        if (choice.planned) {
          const matrix<int> level = select::designLevels(levels, t).design.A;
          bool same = true;
          for (std::uint64_t i = 0; i < level.getRows(); ++i)
            for (std::uint64_t j = 0; j < level.getCols(); ++j)
              same = same && level(i, j) == oa.getA()(i, j);
          EXPECT_TRUE(same) << name << ": the design built is not the level design";
        }
      }
}
