// ColumnCoder's constructor: ranges, tables or sorted distinct values, and the
// pairs of rows sharing a value (the fast path timed by BM_oaagree and
// BM_oatriple in bench/bench_strength.cpp).
#include "strength/detail/coder.h"

#include "base/cancel.h"

namespace oalib {
namespace diagnostics {

ColumnCoder::ColumnCoder(const matrix<int> &A, std::uint32_t rows, std::uint32_t cols)
    : N(rows), k(cols), low(cols, 0), table(cols, nullptr), tables(cols), sorted(cols), distincts(cols, 0) {
  if (N == 0)
    return;
  WorkMeter meter; // a row of a pass is k units
  std::vector<std::int64_t> high(k);
  for (std::uint32_t c = 0; c < k; ++c)
    low[c] = high[c] = A(0, c);
  for (std::uint32_t r = 1; r < N; ++r) {
    meter.add(k);
    const int *row = A.row(r);
    for (std::uint32_t c = 0; c < k; ++c) {
      low[c] = std::min<std::int64_t>(low[c], row[c]);
      high[c] = std::max<std::int64_t>(high[c], row[c]);
    }
  }
  bool allTables = true;
  for (std::uint32_t c = 0; c < k; ++c) {
    const std::uint64_t span = static_cast<std::uint64_t>(high[c] - low[c]) + 1;
    if (span <= 2 * std::uint64_t{N} + 64) {
      tables[c].assign(static_cast<std::size_t>(span), 0);
      table[c] = tables[c].data();
    } else
      allTables = false;
  }
  // Table columns: the counts of the values first, then their ranks.
  for (std::uint32_t r = 0; r < N; ++r) {
    meter.add(k);
    const int *row = A.row(r);
    for (std::uint32_t c = 0; c < k; ++c)
      if (allTables || table[c])
        ++table[c][row[c] - low[c]];
  }
  for (std::uint32_t c = 0; c < k; ++c) {
    if (table[c]) {
      for (std::uint32_t &slot : tables[c]) {
        samePairs += std::uint64_t{slot} * (slot - (slot > 0)) / 2;
        slot = slot ? distincts[c]++ : 0;
      }
      continue;
    }
    std::vector<int> &values = sorted[c];
    values.resize(N);
    for (std::uint32_t r = 0; r < N; ++r)
      values[r] = A(r, c);
    std::sort(values.begin(), values.end());
    for (std::uint32_t p = 1, run = 0; p < N; ++p) {
      run = values[p] == values[p - 1] ? run + 1 : 0;
      samePairs += run;
    }
    values.erase(std::unique(values.begin(), values.end()), values.end());
    distincts[c] = static_cast<std::uint32_t>(values.size());
  }
}

} // namespace diagnostics
} // namespace oalib
