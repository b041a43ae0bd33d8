// The stored column sets of the linear arrays are what their searches
// find: the Singer-coset unions by the coset search, the greedy sets by the
// seeded greedy search (tests/cpp/linear_search.h).  The quick ones run
// here; every stored set is re-created by
//   build/oalib_tests --gtest_also_run_disabled_tests --gtest_filter='LinearSearch.*'
#include <gtest/gtest.h>

#include "construct/linearsets.h"
#include "construct/tabulated.h"
#include "base/saturate.h"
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

// The i-th tabulated column set as vector codes (coordinate r at q^r).
std::vector<int> tabulatedCodes(std::size_t i) {
  const tabulated::Table &t = *tabulated::ofKind(tabulated::Kind::independentColumns).at(i);
  std::vector<int> codes(static_cast<std::size_t>(t.cols), 0);
  for (int j = 0; j < t.cols; ++j)
    for (int r = t.rows; r-- > 0;)
      codes[static_cast<std::size_t>(j)] = codes[static_cast<std::size_t>(j)] * t.levels + t.entries[r * t.cols + j];
  return codes;
}

void expectGreedy(std::size_t i) {
  const linearsets::SearchedSet &s = linearsets::searchedSets()[i];
  const tabulated::Table &t = *tabulated::ofKind(tabulated::Kind::independentColumns).at(i);
  ASSERT_EQ(t.levels, s.q);
  ASSERT_EQ(t.rows, s.m);
  ASSERT_EQ(t.strength, s.t);
  const GF gf = field(s.q);
  EXPECT_EQ(linearsearch::greedyIndependentSet(gf, s.t, s.m, s.seed, s.restarts), tabulatedCodes(i))
      << "q=" << s.q << " t=" << s.t << " m=" << s.m;
}

// Re-run here: at most 1024 vectors.
bool quick(int q, int m) { return ipowSaturated(q, m) <= 1024; }

} // namespace

TEST(LinearSearch, SingerCosetsQuick) {
  for (const linearsets::SingerSet &s : linearsets::singerSets())
    if (quick(s.q, s.m))
      expectCosets(s);
}

TEST(LinearSearch, GreedyQuick) {
  ASSERT_EQ(linearsets::searchedSets().size(), tabulated::ofKind(tabulated::Kind::independentColumns).size());
  for (std::size_t i = 0; i < linearsets::searchedSets().size(); ++i) {
    const linearsets::SearchedSet &s = linearsets::searchedSets()[i];
    if (quick(s.q, s.m) && s.restarts <= 200 && s.q * s.m <= 18)
      expectGreedy(i);
  }
}

TEST(LinearSearch, DISABLED_Everything) {
  for (const linearsets::SingerSet &s : linearsets::singerSets())
    expectCosets(s);
  for (std::size_t i = 0; i < linearsets::searchedSets().size(); ++i)
    expectGreedy(i);
}
