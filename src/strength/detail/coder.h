// ColumnCoder: the dense renumbering of column values that the agreement and
// triple scans (agreement.h, triples.h) start from.  Its fast path, a table
// over low ... high where the values lie close together, is what keeps
// BM_oaagree and BM_oatriple in bench/bench_strength.cpp within their ratios.
#ifndef OALIB_STRENGTH_CODER_H
#define OALIB_STRENGTH_CODER_H

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/matrix.h"

namespace oalib {
namespace diagnostics {

// Renumbers the values of each of the first k columns, over the first N rows
// of A, as codes 0 ... distinct-1 in the order of the values.  Values close
// together go through a table over low ... high, others through the sorted
// distinct values.
class ColumnCoder {
public:
  // Codes the first cols columns of A over its first rows rows (rows <= the
  // rows of A, cols <= its columns); prints nothing, throws std::bad_alloc
  // and Cancelled (pollCancel is asked per row).
  ColumnCoder(const matrix<int> &A, std::uint32_t rows, std::uint32_t cols);

  // The code of value in column c: the rank of value among the column's
  // distinct values; value must occur in the column.
  std::uint32_t code(std::uint32_t c, int value) const {
    if (table[c])
      return table[c][value - low[c]];
    return static_cast<std::uint32_t>(std::lower_bound(sorted[c].begin(), sorted[c].end(), value) - sorted[c].begin());
  }
  // The number of distinct values of column c.
  std::uint32_t distinct(std::uint32_t c) const { return distincts[c]; }
  // The largest number of distinct values of a column, 0 without columns.
  std::uint32_t largestDistinct() const {
    return distincts.empty() ? 0 : *std::max_element(distincts.begin(), distincts.end());
  }
  // Pairs of rows sharing a value in a column, summed over the columns.
  std::uint64_t pairs() const { return samePairs; }

private:
  const std::uint32_t N, k;
  std::vector<std::int64_t> low;
  std::vector<std::uint32_t *> table; // into tables, null for a sorted column
  std::vector<std::vector<std::uint32_t>> tables;
  std::vector<std::vector<int>> sorted;
  std::vector<std::uint32_t> distincts;
  std::uint64_t samePairs = 0;
};

} // namespace diagnostics
} // namespace oalib

#endif
