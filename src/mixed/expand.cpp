#include "mixed/expand.h"

#include "base/cancel.h"

#include <stdexcept>

#include "galois/primes.h"
#include "mixed/blockcolumn.h"
#include "construct/diffscheme.h"

namespace oalib {
namespace mixed {

MixedArray expandColumn(const MixedArray &in, int col, const MixedArray &by) {
  checkArray(in);
  checkArray(by);
  const std::uint64_t N = in.A.getRows(), k = in.A.getCols(), kb = by.A.getCols();
  if (col < 0 || static_cast<std::uint64_t>(col) >= k)
    throw std::invalid_argument("Column " + std::to_string(col) + " is not among the " + std::to_string(k) +
                                " columns of the design.");
  const int s = in.levels[static_cast<std::size_t>(col)];
  if (by.A.getRows() != static_cast<std::uint64_t>(s))
    throw std::invalid_argument("A column of " + std::to_string(s) + " levels expands only by an array of " +
                                std::to_string(s) + " runs; the array given has " + std::to_string(by.A.getRows()) +
                                ".");
  const std::size_t c = static_cast<std::size_t>(col);
  MixedArray out{newMatrix(N, k - 1 + kb), {}};
  out.levels.assign(in.levels.begin(), in.levels.begin() + col);
  out.levels.insert(out.levels.end(), by.levels.begin(), by.levels.end());
  out.levels.insert(out.levels.end(), in.levels.begin() + col + 1, in.levels.end());
  WorkMeter meter;
  for (std::uint64_t i = 0; i < N; ++i) {
    meter.add(k + kb);
    const int *from = in.A.row(i);
    const int *sub = by.A.row(static_cast<std::uint64_t>(from[c]));
    int *to = out.A.row(i);
    for (std::size_t j = 0; j < c; ++j)
      *to++ = from[j];
    for (std::uint64_t j = 0; j < kb; ++j)
      *to++ = sub[j];
    for (std::size_t j = c + 1; j < k; ++j)
      *to++ = from[j];
  }
  return out;
}

MixedArray saturatedArray(const GF &gf, int m) {
  if (m < 1)
    throw std::invalid_argument("A saturated array over GF(q) needs m >= 1; m = " + std::to_string(m) +
                                " was asked for.");
  if (m == 1)
    return fullFactorial({gf.q});
  GF big;
  int Q = 0;
  try {
    Q = primes::ipow(gf.q, m - 1);
    galoisfield::GF_getfield(Q, big);
  } catch (const std::exception &) {
    throw std::invalid_argument("The saturated array of " + std::to_string(gf.q) + "^" + std::to_string(m) +
                                " runs needs GF(" + std::to_string(gf.q) + "^" + std::to_string(m - 1) +
                                "), which is not in the catalogue.");
  }
  const MixedArray blocked = addBlockColumn(symmetric(oaconstruct::developScheme(oaconstruct::fieldScheme(big, gf.q), gf), gf.q), Q, 2);
  return expandColumn(blocked, 0, saturatedArray(gf, m - 1));
}

} // namespace mixed
} // namespace oalib
