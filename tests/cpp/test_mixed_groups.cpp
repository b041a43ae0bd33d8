// The stored row partitions of the grouped Plackett-Burman arrays: the
// exhaustive search that generated them, re-run here and compared with the
// table, and each stored partition's array, group number in front, checked
// by the independent counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "construct/hadamard.h"
#include "mixed/groups.h"
#include "test_mixed_support.h"

using namespace oalib;

namespace {

// The runs of OA(N, N-1, 2, 2), bit c the symbol of column c.
std::vector<std::uint64_t> runMasks(int N) {
  matrix<int> A(N, N - 1);
  oaconstruct::hadamard(N, A, N - 1);
  std::vector<std::uint64_t> rows(N, 0);
  for (int r = 0; r < N; ++r)
    for (int c = 0; c < N - 1; ++c)
      if (A(r, c))
        rows[r] |= std::uint64_t{1} << c;
  return rows;
}

// A partition of the runs into groups of m (m even) maximizing the set of
// columns balanced in every group.  Exhaustive: each new group holds the
// first run not yet placed and a combination of later ones, run numbers
// increasing; a branch ends when its columns still balanceable (at most m/2
// ones and m/2 zeros so far) are no more than the best set found.  The
// first best partition in that order is kept.
class GroupSearch {
public:
  GroupSearch(const std::vector<std::uint64_t> &runs, int m)
      : rows(runs), m(m), all((std::uint64_t{1} << (runs.size() - 1)) - 1), used(runs.size(), 0) {
    group(all);
  }
  std::vector<int> bestOrder;
  std::vector<int> bestColumns;

private:
  using Counts = std::vector<std::uint64_t>; // [k]: columns with at least k ones (zeros)

  void add(Counts &ones, Counts &zeros, int r) const {
    for (int k = m / 2 + 1; k >= 1; --k) {
      ones[k] |= ones[k - 1] & rows[r];
      zeros[k] |= zeros[k - 1] & ~rows[r] & all;
    }
  }

  void group(std::uint64_t S) {
    const int N = static_cast<int>(rows.size());
    if (static_cast<int>(order.size()) == N) {
      bestOrder = order;
      bestColumns.clear();
      for (int c = 0; c < N - 1; ++c)
        if (S >> c & 1)
          bestColumns.push_back(c);
      return;
    }
    int first = 0;
    while (used[first])
      ++first;
    std::vector<int> rest;
    for (int r = first + 1; r < N; ++r)
      if (!used[r])
        rest.push_back(r);
    Counts ones(m / 2 + 2, 0), zeros(m / 2 + 2, 0);
    ones[0] = zeros[0] = all;
    add(ones, zeros, first);
    place(first);
    extend(S, rest, 0, 1, ones, zeros);
    unplace(first);
  }

  void extend(std::uint64_t S, const std::vector<int> &rest, std::size_t at, int have, const Counts &ones,
              const Counts &zeros) {
    const std::uint64_t possible = S & ~ones[m / 2 + 1] & ~zeros[m / 2 + 1];
    if (popcount(possible) <= static_cast<int>(bestColumns.size()))
      return;
    if (have == m) {
      group(possible);
      return;
    }
    for (std::size_t i = at; i + static_cast<std::size_t>(m - have) <= rest.size(); ++i) {
      Counts o = ones, z = zeros;
      add(o, z, rest[i]);
      place(rest[i]);
      extend(possible, rest, i + 1, have + 1, o, z);
      unplace(rest[i]);
    }
  }

  void place(int r) {
    used[r] = 1;
    order.push_back(r);
  }
  void unplace(int r) {
    used[r] = 0;
    order.pop_back();
  }
  static int popcount(std::uint64_t x) {
    int n = 0;
    for (; x; x &= x - 1)
      ++n;
    return n;
  }

  const std::vector<std::uint64_t> &rows;
  const int m;
  const std::uint64_t all;
  std::vector<char> used;
  std::vector<int> order;
};

} // namespace

TEST(MixedGroups, StoredPartitionsAreTheSearchResults) {
  const std::vector<mixed::RowGroups> &table = mixed::hadamardRowGroups();
  ASSERT_EQ(table.size(), 2u);
  const std::vector<std::size_t> sizes = {4, 6}; // |S| for (12, 3), (20, 5)
  for (std::size_t i = 0; i < table.size(); ++i) {
    const mixed::RowGroups &g = table[i];
    const GroupSearch search(runMasks(g.runs), g.runs / g.groups);
    EXPECT_EQ(search.bestColumns.size(), sizes[i]) << g.runs;
    EXPECT_EQ(search.bestOrder, g.order) << g.runs;
    EXPECT_EQ(search.bestColumns, g.columns) << g.runs;
  }
}

TEST(MixedGroups, GroupNumberBesideTheBalancedColumnsHasStrengthTwo) {
  for (const mixed::RowGroups &g : mixed::hadamardRowGroups()) {
    const int N = g.runs, size = N / g.groups, k = static_cast<int>(g.columns.size());
    matrix<int> H(N, N - 1);
    oaconstruct::hadamard(N, H, N - 1);
    std::vector<int> seen(N, 0);
    mixed::MixedArray m{matrix<int>(N, k + 1), repeated(2, k + 1)};
    m.levels[0] = g.groups;
    ASSERT_EQ(static_cast<int>(g.order.size()), N);
    for (int r = 0; r < N; ++r) {
      ASSERT_TRUE(g.order[r] >= 0 && g.order[r] < N);
      ++seen[g.order[r]];
      m.A(r, 0) = r / size;
      for (int j = 0; j < k; ++j)
        m.A(r, j + 1) = H(g.order[r], g.columns[j]);
    }
    EXPECT_EQ(seen, std::vector<int>(N, 1)) << "the order is a permutation of the runs, N = " << N;
    EXPECT_TRUE(mixedStrength(m, 2)) << N;
    // One column more is never balanced in every group (the search's maximum).
    for (int c = 0; c < N - 1; ++c) {
      if (std::find(g.columns.begin(), g.columns.end(), c) != g.columns.end())
        continue;
      bool balanced = true;
      for (int b = 0; b < g.groups; ++b) {
        int ones = 0;
        for (int r = b * size; r < (b + 1) * size; ++r)
          ones += H(g.order[r], c);
        balanced = balanced && 2 * ones == size;
      }
      EXPECT_FALSE(balanced) << "column " << c << " of N = " << N;
    }
  }
}
