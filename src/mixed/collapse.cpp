/*
 * Reduces the symbols of one column modulo a divisor of its level count, on a copy of the array,
 * so the other columns and the order of the runs stay as they were.
 */
#include "mixed/collapse.h"

#include "base/cancel.h"

#include <stdexcept>

namespace oalib {
namespace mixed {

MixedArray collapseColumn(const MixedArray &in, int col, int levels) {
  checkArray(in);

  const std::uint64_t N = in.A.getRows(), k = in.A.getCols();
  if (col < 0 || static_cast<std::uint64_t>(col) >= k)
    throw std::invalid_argument("Column " + std::to_string(col) + " is not among the " + std::to_string(k) +
                                " columns of the design.");
  const int s = in.levels[static_cast<std::size_t>(col)];
  // Divisibility gives each new symbol the same share: 6 levels taken modulo 3 pair 0 with 3, 1
  // with 4 and 2 with 5, while modulo 4 the symbols 0 and 1 would stand for two old ones, 2 and 3
  // for one.
  if (levels < 2 || s % levels != 0)
    throw std::invalid_argument("A column of " + std::to_string(s) + " levels collapses only to a divisor of " +
                                std::to_string(s) + " of at least 2; " + std::to_string(levels) +
                                " levels were asked for.");
  MixedArray out = in;
  out.levels[static_cast<std::size_t>(col)] = levels;
  WorkMeter meter;
  for (std::uint64_t i = 0; i < N; ++i) {
    meter.add(1);
    out.A(i, static_cast<std::uint64_t>(col)) %= levels;
  }
  return out;
}

} // namespace mixed
} // namespace oalib
