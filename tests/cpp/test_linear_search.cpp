// The stored column sets of the linear arrays are what their searches
// find: the Singer-coset unions by the coset search, the greedy sets by the
// seeded greedy search (tests/cpp/linear_search.h).  The quick ones run
// here; every stored set is re-created by
//   build/oalib_tests --gtest_also_run_disabled_tests --gtest_filter='LinearSearch.*'
#include <gtest/gtest.h>

#include "construct/linearsets.h"
#include "galois/primes.h"
#include "linear_search.h"
#include "test_support.h"

using namespace oalib;

namespace {

void expectCosets(const linearsets::SingerSet &s) {
  const GF gf = field(s.q);
  const int want = s.order * static_cast<int>(s.cosets.size());
  EXPECT_EQ(linearsearch::cosetSearch(gf, s.t, s.m, linearsets::singerPowers(s.q, s.m), s.order, want), s.cosets)
      << s.source;
}

void expectGreedy(const linearsets::SearchedSet &s) {
  const GF gf = field(s.q);
  EXPECT_EQ(linearsearch::greedyIndependentSet(gf, s.t, s.m, s.seed, s.restarts), s.codes)
      << "q=" << s.q << " t=" << s.t << " m=" << s.m;
}

// Re-run here: at most 1024 vectors.
bool quick(int q, int m) { return primes::ipowSaturated(q, m) <= 1024; }

} // namespace

TEST(LinearSearch, SingerCosetsQuick) {
  for (const linearsets::SingerSet &s : linearsets::singerSets())
    if (quick(s.q, s.m))
      expectCosets(s);
}

TEST(LinearSearch, GreedyQuick) {
  for (const linearsets::SearchedSet &s : linearsets::searchedSets())
    if (quick(s.q, s.m) && s.restarts <= 200 && s.q * s.m <= 18)
      expectGreedy(s);
}

TEST(LinearSearch, DISABLED_Everything) {
  for (const linearsets::SingerSet &s : linearsets::singerSets())
    expectCosets(s);
  for (const linearsets::SearchedSet &s : linearsets::searchedSets())
    expectGreedy(s);
}
