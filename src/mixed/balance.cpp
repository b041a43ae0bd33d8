/*
 * Tests whether chosen columns of a mixed-level array show every combination of levels equally
 * often within a row range. balancedWithEvery builds column sets and hands each to balanced,
 * stopping at the first that fails. Rows run from begin up to but not including end, and begin
 * must not exceed end.
 */
#include "mixed/balance.h"

#include "base/cancel.h"

#include <algorithm>

namespace oalib {
namespace mixed {

bool balanced(const MixedArray &m, const std::vector<int> &cols, std::uint64_t begin, std::uint64_t end) {
  if (cols.empty())
    return true;
  const std::uint64_t n = end - begin;
  std::uint64_t cells = 1;
  for (int c : cols) {
    cells *= static_cast<std::uint64_t>(std::max(m.levels[static_cast<std::size_t>(c)], 1));
    // Leaving here keeps counts, sized by cells, no longer than the range; it also fails a range
    // without rows.
    if (cells > n)
      return false;
  }
  if (n % cells != 0)
    return false;
  std::vector<std::uint64_t> counts(static_cast<std::size_t>(cells), 0);
  for (std::uint64_t i = begin; i < end; ++i) {
    const int *row = m.A.row(i);
    std::uint64_t index = 0;
    for (int c : cols) {
      const int s = m.levels[static_cast<std::size_t>(c)], x = row[c];
      if (x < 0 || x >= s)
        return false;
      // Mixed-radix number of the combination: with levels 2 and 3, the values (1, 2) give 1 * 3 +
      // 2 = 5.
      index = index * static_cast<std::uint64_t>(s) + static_cast<std::uint64_t>(x);
    }
    ++counts[static_cast<std::size_t>(index)];
  }
  const std::uint64_t each = n / cells;
  return std::all_of(counts.begin(), counts.end(), [each](std::uint64_t c) { return c == each; });
}

bool balancedWithEvery(const MixedArray &m, const std::vector<int> &group, int extra, std::uint64_t begin,
                       std::uint64_t end, std::vector<int> *failing) {
  std::vector<int> others;
  for (int c = 0; c < static_cast<int>(m.A.getCols()); ++c)
    if (std::find(group.begin(), group.end(), c) == group.end())
      others.push_back(c);
  const int n = static_cast<int>(others.size());
  // A balanced set is also balanced on each of its subsets, so only sets with exactly e added
  // columns are tried.
  const int e = std::max(0, std::min(extra, n));
  std::vector<int> pick(static_cast<std::size_t>(e));
  for (int i = 0; i < e; ++i)
    pick[i] = i;
  std::vector<int> cols(group);
  cols.resize(group.size() + pick.size());
  WorkMeter meter;
  for (;;) {
    meter.add((end - begin) * cols.size() + 1);
    for (int i = 0; i < e; ++i)
      cols[group.size() + i] = others[pick[i]];
    if (!balanced(m, cols, begin, end)) {
      if (failing)
        *failing = cols;
      return false;
    }
    // Steps to the next combination in lexicographic order: with n = 4 and e = 2, {0, 3} is
    // followed by {1, 2}.
    int i = e - 1;
    while (i >= 0 && pick[i] == n - e + i)
      --i;
    if (i < 0)
      return true;
    ++pick[i];
    for (int j = i + 1; j < e; ++j)
      pick[j] = pick[j - 1] + 1;
  }
}

} // namespace mixed
} // namespace oalib
