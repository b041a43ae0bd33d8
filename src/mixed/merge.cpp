/*
 * Joins several columns of an array into one that numbers their combinations. The column list and
 * the level product are checked first, then balancedWithEvery counts over all runs, and only after
 * that is the output laid out from a list of the columns that remain.
 */
#include "mixed/merge.h"

#include "base/cancel.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>

#include "mixed/balance.h"

namespace oalib {
namespace mixed {

MixedArray mergeColumns(const MixedArray &in, const std::vector<int> &cols, int t) {
  checkArray(in);

  const std::uint64_t N = in.A.getRows(), k = in.A.getCols();
  if (cols.size() < 2)
    throw std::invalid_argument("Merging needs at least 2 columns; " + std::to_string(cols.size()) + " were given.");
  if (t < 1)
    throw std::invalid_argument("Merging keeps a strength of at least 1; t = " + std::to_string(t) +
                                " was asked for.");
  std::vector<bool> merged(static_cast<std::size_t>(k), false);
  std::int64_t levels = 1;
  // The flags serve twice: here they expose a repeated column, and later they keep the joined
  // columns out of the result.
  for (int c : cols) {
    if (c < 0 || static_cast<std::uint64_t>(c) >= k || merged[static_cast<std::size_t>(c)])
      throw std::invalid_argument("The columns to merge " + columnText(cols) + " must be distinct columns of the " +
                                  std::to_string(k) + " of the design.");
    merged[static_cast<std::size_t>(c)] = true;
    levels *= in.levels[static_cast<std::size_t>(c)];
    // Testing after every factor keeps the 64-bit product from overflowing, since it is at most
    // INT_MAX before the next multiplication.
    if (levels > INT_MAX)
      throw std::invalid_argument("The merged column would have more than 2147483647 levels.");
  }
  std::vector<int> failing;
  // With t = 1 only cols themselves are counted; with t = 2 they are counted together with each
  // other column in turn.
  if (!balancedWithEvery(in, cols, t - 1, 0, N, &failing))
    throw std::invalid_argument("Columns " + columnText(cols) + " cannot be merged with strength " +
                                std::to_string(t) + ": columns " + columnText(failing) +
                                " do not show every combination of their levels equally often.");
  std::vector<int> kept; // the merged column is marked -1
  // Walking the columns in order leaves the others in sequence: k = 5 and cols = (3, 1) give kept
  // = 0, 2, -1, 4.
  for (int c = 0; c < static_cast<int>(k); ++c)
    if (c == cols[0])
      kept.push_back(-1);
    else if (!merged[static_cast<std::size_t>(c)])
      kept.push_back(c);
  MixedArray out{newMatrix(N, kept.size()), {}};
  for (int c : kept)
    out.levels.push_back(c < 0 ? static_cast<int>(levels) : in.levels[static_cast<std::size_t>(c)]);
  WorkMeter meter;
  for (std::uint64_t i = 0; i < N; ++i) {
    meter.add(kept.size() + cols.size());
    const int *from = in.A.row(i);
    int *to = out.A.row(i);
    for (int c : kept) {
      // The digits are taken in the order of cols, not in column order: levels 2 and 3 with
      // symbols 1 and 2 give 1 * 3 + 2 = 5, the highest of 6 symbols. The value stays below
      // levels, so it fits an int.
      int value = 0;
      if (c >= 0)
        value = from[c];
      else
        for (int m : cols)
          value = value * in.levels[static_cast<std::size_t>(m)] + from[m];
      *to++ = value;
    }
  }
  return out;
}

} // namespace mixed
} // namespace oalib
