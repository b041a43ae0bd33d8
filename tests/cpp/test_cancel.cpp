// The cancellation hook: a poll that says stop after n polls ends every long
// operation (each construction of millions of cells, the field tables, the
// agreement and triple scans, the randomizer) with Cancelled; a poll that
// never says stop changes no result, and the operations do poll.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/cancel.h"
#include "construct/bose.h"
#include "construct/registry.h"
#include "construction_cases.h"
#include "facade/COrthogonalArray.h"
#include "galois/galoisfield.h"
#include "random/detail/relabel.h"
#include "random/runif.h"
#include "strength/detail/agreement.h"
#include "strength/oastrength.h"
#include "strength/detail/triples.h"

using namespace oalib;

namespace {

std::atomic<long> polls{0};
std::atomic<long> stopAt{0}; // 0: never

bool countingPoll() { return ++polls == stopAt.load(); }

// Installs countingPoll for one test, stopping at the n-th poll (0: never).
struct PollScope {
  explicit PollScope(long n) {
    polls = 0;
    stopAt = n;
    previous = setCancelPoll(&countingPoll);
  }
  ~PollScope() { setCancelPoll(previous); }
  CancelPoll previous;
};

// Every construction at a size of several million cells.
std::vector<ConstructionCase> largeCases() {
  return constructionCases({{"bose", {251, 0}},     {"bush", {64, 0}},        {"busht", {27, 4}},
                            {"bosebush", {128, 0}}, {"bosebushl", {81, 3}},   {"addelkemp", {149, 0}},
                            {"addelkemp3", {19, 0}}, {"addelkempn", {5, 5}},  {"raohamming", {2, 12}},
                            {"hadamard", {2, 4096}}, {"foldover", {2, 4096}}, {"bushext", {64, 0}},
                            {"diffscheme", {4, 1024}}, {"linear", {2, 416}},
                            {"nordstrom", {2, 0}}, {"mols", {1000, 0}}});
}

matrix<int> randomDesign(int rows, int cols, int q, int seed) {
  matrix<int> A(static_cast<std::uint64_t>(rows), static_cast<std::uint64_t>(cols));
  std::uint64_t state = static_cast<std::uint64_t>(seed) * 0x9E3779B97F4A7C15ull + 1;
  for (std::size_t i = 0; i < A.size(); ++i) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    A.data()[i] = static_cast<int>((state >> 33) % static_cast<std::uint64_t>(q));
  }
  return A;
}

// The long operations other than constructions, each returning a value to
// compare.
std::vector<std::pair<std::string, std::function<std::vector<int>()>>> longOperations() {
  return {
      {"GF(4096)",
       [] {
         GF gf;
         galoisfield::GF_getfield(4096, gf);
         return std::vector<int>(gf.multiplication.data(), gf.multiplication.data() + gf.multiplication.size());
       }},
      {"agreement",
       [] {
         const matrix<int> A = randomDesign(2048, 40, 3, 1);
         return std::vector<int>{diagnostics::mostAgreement(A, 2048, 40, false)};
       }},
      {"triples",
       [] {
         const matrix<int> A = randomDesign(2000, 40, 7, 2);
         return std::vector<int>{diagnostics::countTriples(A, 2000, 40, false)};
       }},
      {"strength",
       [] {
         GF gf;
         galoisfield::GF_getfield(31, gf);
         matrix<int> A(961, 32, uninitialized);
         oaconstruct::bose(gf, A, 32);
         return std::vector<int>{oastrength::OA_strt(31, A, 2, 0), oastrength::OA_strt(31, A, 3, 0)};
       }},
      {"relabel",
       [] {
         matrix<int> A = randomDesign(9, 4, 3, 3);
         RUnif rng(12, 34, 56, 78);
         rutils::relabelSymbols(A, 9, 4, 1 << 20, rng);
         return std::vector<int>(A.data(), A.data() + A.size());
       }},
  };
}

} // namespace

TEST(Cancel, AStopAtTheFirstPollEndsEveryLongConstruction) {
  for (const ConstructionCase &c : largeCases()) {
    GF gf;
    if (c.order > 0)
      galoisfield::GF_getfield(c.order, gf);
    matrix<int> A(c.rows, c.cols, uninitialized);
    PollScope scope(1);
    EXPECT_THROW(c.write(gf, A), Cancelled) << c.name;
    EXPECT_EQ(polls.load(), 1) << c.name;
  }
}

TEST(Cancel, AStopAtTheFirstPollEndsEveryLongScan) {
  for (const auto &operation : longOperations()) {
    {
      PollScope scope(0);
      operation.second();
      ASSERT_GE(polls.load(), 1) << operation.first;
    }
    PollScope scope(1);
    EXPECT_THROW(operation.second(), Cancelled) << operation.first;
    EXPECT_EQ(polls.load(), 1) << operation.first;
  }
}

TEST(Cancel, APollThatNeverStopsChangesNoResult) {
  for (const ConstructionCase &c : largeCases()) {
    const matrix<int> plain = build(c);
    PollScope scope(0);
    const matrix<int> polled = build(c);
    EXPECT_GE(polls.load(), 1) << c.name;
    ASSERT_EQ(plain.size(), polled.size()) << c.name;
    EXPECT_TRUE(std::equal(plain.data(), plain.data() + plain.size(), polled.data())) << c.name;
  }
  for (const auto &operation : longOperations()) {
    const std::vector<int> plain = operation.second();
    PollScope scope(0);
    EXPECT_EQ(operation.second(), plain) << operation.first;
  }
}

TEST(Cancel, AStopStaysUntilTheNextPollIsInstalled) {
  {
    PollScope scope(1);
    EXPECT_THROW(pollCancel(), Cancelled);
    // Another thread of the same computation polling later stops too,
    // without asking the poll again.
    EXPECT_THROW(pollCancel(), Cancelled);
    EXPECT_EQ(polls.load(), 1);
    clearCancel();
    EXPECT_NO_THROW(pollCancel());
  }
  EXPECT_NO_THROW(pollCancel());
  EXPECT_STREQ(Cancelled().what(), "The computation was interrupted.");
}

// An interrupted facade construction gives its design back at once instead
// of zeroing it (a gigabyte took seconds), and the facade holds none; a
// construction that fails otherwise still leaves zeros.
TEST(Cancel, AnInterruptedFacadeConstructionReleasesItsDesign) {
  COrthogonalArray oa;
  int n = 0;
  {
    PollScope scope(1);
    EXPECT_THROW(oa.build(*registry::find("hadamard"), 4096, 2, 0, &n), Cancelled);
  }
  EXPECT_EQ(oa.getA().size(), 0u);
  EXPECT_EQ(n, 0);
  oa.build(*registry::find("hadamard"), 16, 2, 0, &n);
  EXPECT_EQ(n, 16);
}
