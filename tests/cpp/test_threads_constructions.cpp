// Eight threads on a cold catalogue, each building every construction (its
// field through GF_getfield, then its design) and randomizing it with its own
// generator: every design must equal the single-threaded build.  Run under
// ThreadSanitizer (make tsan) it shows any race in the lookup or the writers.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "base/cancel.h"
#include "construct/bose.h"
#include "construction_cases.h"
#include "galois/catalogue.h"
#include "galois/detail/reset.h"
#include "random/detail/relabel.h"
#include "random/runif.h"
#include "strength/oastrength.h"

using namespace oalib;

namespace {

// Every family at a small size.
std::vector<ConstructionCase> smallCases() {
  return constructionCases({{"bose", {7, 0}},       {"bush", {5, 0}},        {"busht", {4, 4}},
                            {"bosebush", {4, 0}},   {"bosebushl", {9, 3}},   {"addelkemp", {5, 0}},
                            {"addelkemp3", {3, 0}}, {"addelkempn", {3, 4}},  {"raohamming", {3, 3}},
                            {"hadamard", {2, 12}},  {"foldover", {2, 12}},   {"bushext", {4, 0}},
                            {"diffscheme", {4, 12}},   {"linear", {3, 304}},
                            {"nordstrom", {2, 0}}});
}

matrix<int> buildAndRandomize(const ConstructionCase &c, int q) {
  matrix<int> A = build(c);
  RUnif rng(12, 34, 56, 78);
  rutils::relabelSymbols(A, static_cast<int>(A.getRows()), static_cast<int>(A.getCols()), q, rng);
  return A;
}

} // namespace

TEST(ThreadSafety, EightThreadsBuildEveryConstructionOnAColdCatalogue) {
  galoisfield::detail::resetCatalogue();

  const std::vector<ConstructionCase> cases = smallCases();
  constexpr int workers = 8;
  std::vector<std::vector<matrix<int>>> built(workers, std::vector<matrix<int>>(cases.size()));
  std::vector<std::thread> threads;
  for (int w = 0; w < workers; ++w)
    threads.emplace_back([&cases, &built, w] {
      // Each thread starts at another case, so that different fields and
      // constructions overlap.
      for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::size_t k = (i + static_cast<std::size_t>(w)) % cases.size();
        built[w][k] = buildAndRandomize(cases[k], cases[k].q);
      }
    });
  for (std::thread &thread : threads)
    thread.join();

  EXPECT_EQ(GF_fields_are_set, 1);
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const matrix<int> reference = buildAndRandomize(cases[k], cases[k].q);
    for (int w = 0; w < workers; ++w) {
      ASSERT_EQ(built[w][k].size(), reference.size()) << cases[k].name;
      EXPECT_TRUE(std::equal(reference.data(), reference.data() + reference.size(), built[w][k].data()))
          << cases[k].name << " in thread " << w;
    }
  }
}

namespace {
std::atomic<int> asked{0};
bool stopAtOnce() {
  ++asked;
  return true;
}
} // namespace

// A stop reaches the workers of a threaded strength check: the calling thread
// polls while four workers count the column pairs of OA(31^2, 32, 31, 2),
// and the check ends with Cancelled, every worker joined.
TEST(ThreadSafety, AStopEndsAThreadedStrengthCheck) {
  GF gf;
  galoisfield::GF_getfield(31, gf);
  matrix<int> A(961, 32, uninitialized);
  ASSERT_EQ(oaconstruct::bose(gf, A, 32), 1);
  const int before = oastrength::setThreads(4);
  const CancelPoll previous = setCancelPoll(&stopAtOnce);
  EXPECT_THROW(oastrength::OA_strt(31, A, 2, 0), Cancelled);
  setCancelPoll(previous);
  oastrength::setThreads(before);
  EXPECT_GE(asked.load(), 1);
  EXPECT_EQ(oastrength::OA_strt(31, A, 2, 0), 1);
}
