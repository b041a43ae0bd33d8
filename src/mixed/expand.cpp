/*
 * Replaces columns of an array by rows of a second array, the old symbol choosing the row, and
 * builds saturated arrays by repeating that step. saturatedArray calls itself for m - 1 and uses
 * the result to expand the block column, which addBlockColumn has put at column 0.
 */
#include "mixed/expand.h"

#include "base/cancel.h"

#include <stdexcept>

#include "galois/primes.h"
#include "mixed/blockcolumn.h"
#include "construct/diffscheme.h"

namespace oalib {
namespace mixed {

MixedArray expandColumn(const MixedArray &in, int col, const MixedArray &by) {
  return expandColumns(in, {col}, by);
}

MixedArray expandColumns(const MixedArray &in, const std::vector<int> &cols, const MixedArray &by) {
  checkArray(in);
  checkArray(by);
  const std::uint64_t N = in.A.getRows(), k = in.A.getCols(), kb = by.A.getCols();
  std::vector<char> expanded(k, 0);
  for (std::size_t c = 0; c < cols.size(); ++c) {
    const int col = cols[c];
    if (col < 0 || static_cast<std::uint64_t>(col) >= k)
      throw std::invalid_argument("Column " + std::to_string(col) + " is not among the " + std::to_string(k) +
                                  " columns of the design.");
    // Comparing with the previous entry alone rules out repeats too. The width below counts every
    // entry of cols, so a repeat would make the rows wider than what is written to them.
    if (c > 0 && col <= cols[c - 1])
      throw std::invalid_argument("The columns to expand " + columnText(cols) + " must be distinct and increasing.");
    const int s = in.levels[static_cast<std::size_t>(col)];
    if (by.A.getRows() != static_cast<std::uint64_t>(s))
      throw std::invalid_argument("A column of " + std::to_string(s) + " levels expands only by an array of " +
                                  std::to_string(s) + " runs; the array given has " +
                                  std::to_string(by.A.getRows()) + ".");
    expanded[static_cast<std::size_t>(col)] = 1;
  }
  // Each expanded column gives kb columns in place of one: k = 4 with two columns expanded and kb
  // = 11 gives 4 + 2 * 10 = 24.
  const std::uint64_t width = k + cols.size() * (kb - 1);
  MixedArray out{newMatrix(N, width), {}};
  for (std::uint64_t j = 0; j < k; ++j)
    if (expanded[j])
      out.levels.insert(out.levels.end(), by.levels.begin(), by.levels.end());
    else
      out.levels.push_back(in.levels[j]);
  WorkMeter meter;
  for (std::uint64_t i = 0; i < N; ++i) {
    meter.add(width);
    const int *from = in.A.row(i);
    int *to = out.A.row(i);
    for (std::uint64_t j = 0; j < k; ++j)
      if (expanded[j]) {
        // The symbol can serve as a row index: checkArray keeps it below the column's level count,
        // and by has exactly that many runs.
        const int *sub = by.A.row(static_cast<std::uint64_t>(from[j]));
        for (std::uint64_t l = 0; l < kb; ++l)
          *to++ = sub[l];
      } else
        *to++ = from[j];
  }
  return out;
}

MixedArray saturatedArray(const GF &gf, int m) {
  if (m < 1)
    throw std::invalid_argument("A saturated array over GF(q) needs m >= 1; m = " + std::to_string(m) +
                                " was asked for.");
  // The recursion ends here, and no extension field is needed.
  if (m == 1)
    return fullFactorial({gf.q});
  GF big;
  int Q = 0;
  // The power and the field lookup can each fail by throwing; both failures become the one message
  // below.
  try {
    Q = primes::ipow(gf.q, m - 1);
    galoisfield::GF_getfield(Q, big);
  } catch (const std::exception &) {
    throw std::invalid_argument("The saturated array of " + std::to_string(gf.q) + "^" + std::to_string(m) +
                                " runs needs GF(" + std::to_string(gf.q) + "^" + std::to_string(m - 1) +
                                "), which is not in the catalogue.");
  }
  // The scheme over GF(Q) develops into Q blocks of q runs, and t = 2 has every column checked
  // within each block. The block column then has Q = q^(m-1) levels, the run count of the array
  // for m - 1, as expandColumn requires. For q = 2 and m = 3, 8 runs with 4 columns gain a 4-level
  // column, which expands into 3, making 7.
  const MixedArray blocked = addBlockColumn(symmetric(oaconstruct::developScheme(oaconstruct::fieldScheme(big, gf.q), gf), gf.q), Q, 2);
  return expandColumn(blocked, 0, saturatedArray(gf, m - 1));
}

} // namespace mixed
} // namespace oalib
