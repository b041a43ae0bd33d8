// The triple scan: each column's values renumbered densely (ColumnCoder),
// the rows grouped by their codes in a pair of columns, then in a triple,
// and the pairs of rows within each group counted.  Its speed is measured by
// BM_oatriple in bench/bench_strength.cpp against comparing every pair of rows.
#include "strength/detail/triples.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/admission.h"
#include "base/cancel.h"
#include "base/console.h"
#include "strength/detail/coder.h"

namespace oalib {
namespace diagnostics {

namespace {

// The design as dense codes, column by column (filled in tiles of 16 x 16
// cells so that the rows read and the columns written stay in cache).
struct DenseDesign {
  std::uint32_t N = 0, k = 0;
  std::vector<std::uint32_t> code;     // column c at c * N
  std::vector<std::uint32_t> distinct; // number of codes of column c

  DenseDesign(const matrix<int> &A, std::uint32_t rows, std::uint32_t cols)
      : N(rows), k(cols), code(std::size_t{rows} * cols), distinct(cols) {
    const ColumnCoder coder(A, N, k);
    constexpr std::uint32_t tile = 16;
    for (std::uint32_t r0 = 0; r0 < N; r0 += tile)
      for (std::uint32_t c0 = 0; c0 < k; c0 += tile)
        for (std::uint32_t r = r0; r < std::min(N, r0 + tile); ++r)
          for (std::uint32_t c = c0; c < std::min(k, c0 + tile); ++c)
            code[std::size_t{c} * N + r] = coder.code(c, A(r, c));
    for (std::uint32_t c = 0; c < k; ++c)
      distinct[c] = coder.distinct(c);
  }
  const std::uint32_t *column(std::uint32_t c) const { return code.data() + std::size_t{c} * N; }
};

// Groups rows by a key below a bound: dense group numbers per row and the
// number of pairs of rows that share a key.  Small key ranges use a table
// kept all zeros between calls; large ones sort the keys.
class RowGrouper {
public:
  explicit RowGrouper(std::uint32_t rows) : N(rows), size(rows) {}

  // group may be null when only the pairs are wanted.
  std::uint64_t pairs(const std::uint64_t *key, std::uint64_t bound, std::uint64_t *group) {
    return bound <= std::max<std::uint64_t>(16 * std::uint64_t{N}, 1u << 20) ? byTable(key, bound, group)
                                                                            : bySorting(key, group);
  }

  // The number of distinct keys of the last call that numbered groups.
  std::uint32_t groups() const { return distinct; }

private:
  std::uint64_t byTable(const std::uint64_t *key, std::uint64_t bound, std::uint64_t *group) {
    if (table.size() < bound)
      table.resize(static_cast<std::size_t>(bound), 0);
    std::uint64_t matches = 0;
    if (group == nullptr) { // the table counts the rows per key
      for (std::uint32_t r = 0; r < N; ++r)
        matches += table[static_cast<std::size_t>(key[r])]++;
      clear(key, bound);
      return matches;
    }
    distinct = 0;
    for (std::uint32_t r = 0; r < N; ++r) {
      std::uint32_t &slot = table[static_cast<std::size_t>(key[r])];
      if (slot == 0) {
        slot = ++distinct;
        size[slot - 1] = 0;
      }
      matches += size[slot - 1]++;
      if (group)
        group[r] = slot - 1;
    }
    clear(key, bound);
    return matches;
  }

  // Zeroes the table where the keys left marks: all of it when it is short.
  void clear(const std::uint64_t *key, std::uint64_t bound) {
    if (bound <= 4 * std::uint64_t{N}) {
      std::fill(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(bound), 0u);
      return;
    }
    for (std::uint32_t r = 0; r < N; ++r)
      table[static_cast<std::size_t>(key[r])] = 0;
  }

  std::uint64_t bySorting(const std::uint64_t *key, std::uint64_t *group) {
    std::vector<std::pair<std::uint64_t, std::uint32_t>> keyed(N);
    for (std::uint32_t r = 0; r < N; ++r)
      keyed[r] = {key[r], r};
    std::sort(keyed.begin(), keyed.end());
    distinct = 0;
    std::uint64_t matches = 0, run = 0;
    for (std::uint32_t p = 0; p < N; ++p) {
      if (p > 0 && keyed[p].first == keyed[p - 1].first)
        ++run;
      else {
        run = 0;
        ++distinct;
      }
      matches += run;
      if (group)
        group[keyed[p].second] = distinct - 1;
    }
    return matches;
  }

  const std::uint32_t N;
  std::vector<std::uint32_t> table; // key -> group + 1 (or count), 0 between calls
  std::vector<std::uint32_t> size;  // rows seen per group
  std::uint32_t distinct = 0;
};

} // namespace

int countTriples(const matrix<int> &A, std::uint32_t N, std::uint32_t k, bool verbose) {
  // The design it reads, its codes, the keys and the grouper's table and
  // sort, admitted before any of them is allocated.
  std::uint64_t bytes = addBytes(intBytes(A.getRows(), A.getCols()), mulBytes(std::uint64_t{N} * k, 4));
  bytes = addBytes(bytes, mulBytes(N, 3 * 8 + 4 + 16));
  bytes = addBytes(bytes, mulBytes(std::max<std::uint64_t>(16 * std::uint64_t{N}, 1u << 20), 4));
  admitMemory(bytes, "The triple scan");
  const DenseDesign design(A, N, k);
  RowGrouper grouper(N);
  std::vector<std::uint64_t> pairKey(N), pairGroup(N), key(N);
  std::uint64_t count = 0;
  WorkMeter meter; // a row of a key is a unit
  for (std::uint32_t c1 = 0; c1 < k; ++c1)
    for (std::uint32_t c2 = c1 + 1; c2 + 1 < k; ++c2) {
      const std::uint32_t *x1 = design.column(c1), *x2 = design.column(c2);
      const std::uint64_t d2 = design.distinct[c2];
      meter.add(N);
      for (std::uint32_t r = 0; r < N; ++r)
        pairKey[r] = x1[r] * d2 + x2[r];
      // Rows that agree in no pair of these two columns agree in no triple
      // through them.  Many pairs of codes are first numbered densely.
      std::uint64_t pairCodes = design.distinct[c1] * d2;
      if (grouper.pairs(pairKey.data(), pairCodes, nullptr) == 0)
        continue;
      const std::uint64_t *pair = pairKey.data();
      if (pairCodes > 4 * std::uint64_t{N}) {
        grouper.pairs(pairKey.data(), pairCodes, pairGroup.data());
        pair = pairGroup.data();
        pairCodes = grouper.groups();
      }
      for (std::uint32_t c3 = c2 + 1; c3 < k; ++c3) {
        const std::uint32_t *x3 = design.column(c3);
        const std::uint64_t d3 = design.distinct[c3];
        meter.add(N);
        for (std::uint32_t r = 0; r < N; ++r)
          key[r] = pair[r] * d3 + x3[r];
        const std::uint64_t matches = grouper.pairs(key.data(), pairCodes * d3, nullptr);
        if (matches > 0) {
          ++count;
          if (verbose)
            oaprintf("Cols %u %u %u match in %llu distinct pairs of rows.\n", c1, c2, c3,
                     static_cast<unsigned long long>(matches));
        }
      }
    }
  if (verbose) {
    oaprintf("There are %llu distinct triples of columns that agree\n", static_cast<unsigned long long>(count));
    oaprintf("in at least two distinct rows.\n");
  }
  return count > INT_MAX ? INT_MAX : static_cast<int>(count);
}

} // namespace diagnostics
} // namespace oalib
