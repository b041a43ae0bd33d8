#include "mixed/replace.h"

#include "base/cancel.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "mixed/merge.h"

namespace oalib {
namespace mixed {

namespace {

// True when column c of m takes one value on each combination of the basis
// symbols; the basis columns are valid and their combinations number at most
// N (others are refused by the merge anyway).
bool functionOf(const MixedArray &m, const std::vector<int> &basis, int c, std::vector<int> &seen) {
  std::fill(seen.begin(), seen.end(), -1);
  WorkMeter meter;
  for (std::uint64_t i = 0; i < m.A.getRows(); ++i) {
    meter.add(basis.size() + 1);
    const int *row = m.A.row(i);
    std::uint64_t index = 0;
    for (int b : basis)
      index = index * static_cast<std::uint64_t>(m.levels[static_cast<std::size_t>(b)]) +
              static_cast<std::uint64_t>(row[b]);
    if (index >= seen.size())
      return false;
    int &value = seen[static_cast<std::size_t>(index)];
    if (value >= 0 && value != row[c])
      return false;
    value = row[c];
  }
  return true;
}

} // namespace

MixedArray replaceColumns(const MixedArray &in, const std::vector<int> &basis, int t) {
  checkArray(in);

  const int k = static_cast<int>(in.A.getCols());
  std::uint64_t combinations = 1;
  for (int b : basis) {
    if (b < 0 || b >= k)
      throw std::invalid_argument("The basis columns " + columnText(basis) + " must be distinct columns of the " +
                                  std::to_string(k) + " of the design.");
    combinations *= static_cast<std::uint64_t>(in.levels[static_cast<std::size_t>(b)]);
    if (combinations > in.A.getRows())
      return mergeColumns(in, basis, t); // refused there: too many combinations to be balanced
  }
  std::vector<int> seen(static_cast<std::size_t>(combinations));
  std::vector<int> keep;
  for (int c = 0; c < k; ++c)
    if (std::find(basis.begin(), basis.end(), c) != basis.end() || !functionOf(in, basis, c, seen))
      keep.push_back(c);
  const MixedArray reduced = selectColumns(in, keep);
  std::vector<int> at;
  for (int b : basis)
    at.push_back(static_cast<int>(std::find(keep.begin(), keep.end(), b) - keep.begin()));
  return mergeColumns(reduced, at, t);
}

} // namespace mixed
} // namespace oalib
