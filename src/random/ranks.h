// Zero-based ranks of a sequence: ranks[i] is the number of values that sort
// before values[i]; always a permutation of 0 ... n-1, ties included.
#ifndef OALIB_RANDOM_RANKS_H
#define OALIB_RANDOM_RANKS_H

#include <algorithm>
#include <utility>
#include <vector>

namespace oalib {
namespace rutils {

// Orders (value, index) pairs by value only.
template <class T> bool findranksCompare(const std::pair<T, int> first, const std::pair<T, int> second) {
  return first.first < second.first;
}

// ranks (resized to values.size()) receives the zero-based ranks: equal
// values take distinct consecutive ranks in input order (the sort is
// stable), NaNs the last ranks in input order.  Throws only std::bad_alloc.
template <class T> void findranks_zero(const std::vector<T> &values, std::vector<int> &ranks) {
  const int n = static_cast<int>(values.size());
  std::vector<std::pair<T, int>> pairs(values.size());
  for (int i = 0; i < n; ++i)
    pairs[i] = std::make_pair(values[i], i);
  ranks.resize(values.size());
  // A NaN compares false both ways and would break the ordering the sort
  // relies on; NaNs take the last ranks, in input order.
  const auto numbers = std::stable_partition(pairs.begin(), pairs.end(),
                                             [](const std::pair<T, int> &v) { return v.first == v.first; });
  std::stable_sort(pairs.begin(), numbers, findranksCompare<T>);
  for (int i = 0; i < n; ++i)
    ranks[pairs[i].second] = i;
}

} // namespace rutils
} // namespace oalib

#endif
