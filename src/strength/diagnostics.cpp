// The facade's reports on the design it holds.  Coincidences of rows are
// found through equal values only: each column's values are first renumbered
// densely (equal values, equal codes), so any int values work.  oaagree then
// walks, for each row i, the rows after i that share its code in a column;
// oatriple groups the rows by their codes in a pair of columns, then in a
// triple, and counts the pairs of rows within each group.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include "facade/COrthogonalArray.h"
#include "facade/console.h"
#include "strength/oastrength.h"

namespace oalib {

namespace {

// The column's values of the first N rows as codes 0 ... distinct-1 in the
// order of the values.
std::uint32_t denseCodes(const matrix<int> &A, std::uint32_t N, std::uint32_t c, std::uint32_t *code) {
  if (N == 0)
    return 0;
  std::vector<int> value(N);
  for (std::uint32_t r = 0; r < N; ++r)
    value[r] = A(r, c);
  const auto range = std::minmax_element(value.begin(), value.end());
  const std::int64_t low = *range.first;
  const std::uint64_t span = static_cast<std::uint64_t>(std::int64_t{*range.second} - low) + 1;
  if (span <= 4 * std::uint64_t{N} + 64) {
    // Values close together: a table over the values low ... high.
    std::vector<std::uint32_t> rank(span, 0);
    for (std::uint32_t r = 0; r < N; ++r)
      rank[static_cast<std::size_t>(value[r] - low)] = 1;
    std::uint32_t distinct = 0;
    for (std::uint32_t &slot : rank)
      slot = slot ? distinct++ : 0;
    for (std::uint32_t r = 0; r < N; ++r)
      code[r] = rank[static_cast<std::size_t>(value[r] - low)];
    return distinct;
  }
  std::vector<int> sorted(value);
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  for (std::uint32_t r = 0; r < N; ++r)
    code[r] = static_cast<std::uint32_t>(std::lower_bound(sorted.begin(), sorted.end(), value[r]) - sorted.begin());
  return static_cast<std::uint32_t>(sorted.size());
}

// The design as dense codes, column by column.
struct DenseDesign {
  std::uint32_t N = 0, k = 0;
  std::vector<std::uint32_t> code;     // column c at c * N
  std::vector<std::uint32_t> distinct; // number of codes of column c

  DenseDesign(const matrix<int> &A, std::uint32_t rows, std::uint32_t cols)
      : N(rows), k(cols), code(std::size_t{rows} * cols), distinct(cols) {
    for (std::uint32_t c = 0; c < k; ++c)
      distinct[c] = denseCodes(A, N, c, column(c));
  }
  std::uint32_t *column(std::uint32_t c) { return code.data() + std::size_t{c} * N; }
  const std::uint32_t *column(std::uint32_t c) const { return code.data() + std::size_t{c} * N; }
};

// Groups rows by a key below a bound: dense group numbers per row and the
// number of pairs of rows that share a key.  Small key ranges use a table
// kept all zeros between calls; large ones sort the keys.
class RowGrouper {
public:
  explicit RowGrouper(std::uint32_t rows) : N(rows), size(rows) {}

  // group may be null when only the pairs are wanted.
  std::uint64_t pairs(const std::uint64_t *key, std::uint64_t bound, std::uint32_t *group) {
    return bound <= std::max<std::uint64_t>(16 * std::uint64_t{N}, 1u << 20) ? byTable(key, bound, group)
                                                                            : bySorting(key, group);
  }

  // The number of distinct keys of the last call.
  std::uint32_t groups() const { return distinct; }

private:
  std::uint64_t byTable(const std::uint64_t *key, std::uint64_t bound, std::uint32_t *group) {
    if (table.size() < bound)
      table.resize(static_cast<std::size_t>(bound), 0);
    distinct = 0;
    std::uint64_t matches = 0;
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
    for (std::uint32_t r = 0; r < N; ++r)
      table[static_cast<std::size_t>(key[r])] = 0;
    return matches;
  }

  std::uint64_t bySorting(const std::uint64_t *key, std::uint32_t *group) {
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
  std::vector<std::uint32_t> table; // key -> group + 1, or 0
  std::vector<std::uint32_t> size;  // rows seen per group
  std::uint32_t distinct = 0;
};

// The largest number of columns in which two distinct rows agree, with the
// "New max" lines in the order of the pairs (i, j), i < j.  For each row i
// the rows j > i that share its code in column c are the rest of its bucket
// (rows by code, ascending); agree[j] counts them over the columns.  Agree
// holds counts up to k.
template <class Agree> int mostAgreement(const DenseDesign &design, bool verbose) {
  const std::uint32_t N = design.N, k = design.k;
  // Bucket b of column c: order[c*N + start[base[c] + b]] ... before
  // start[base[c] + b + 1]; next[base[c] + b] is the place of the next row
  // of the bucket to be visited.  rowCode holds the codes row by row.
  std::vector<std::size_t> base(std::size_t{k} + 1, 0);
  for (std::uint32_t c = 0; c < k; ++c)
    base[c + 1] = base[c] + design.distinct[c] + 1;
  std::vector<std::uint32_t> start(base[k], 0), order(std::size_t{N} * k), rowCode(std::size_t{N} * k);
  for (std::uint32_t c = 0; c < k; ++c) {
    const std::uint32_t *code = design.column(c);
    std::uint32_t *first = start.data() + base[c];
    for (std::uint32_t r = 0; r < N; ++r) {
      ++first[code[r] + 1];
      rowCode[std::size_t{r} * k + c] = code[r];
    }
    for (std::uint32_t b = 0; b < design.distinct[c]; ++b)
      first[b + 1] += first[b];
    std::vector<std::uint32_t> fill(first, first + design.distinct[c]);
    for (std::uint32_t r = 0; r < N; ++r)
      order[std::size_t{c} * N + fill[code[r]]++] = r;
  }
  std::vector<std::uint32_t> next(start);

  int best = 0;
  std::uint32_t besti = 0, bestj = 0;
  std::vector<Agree> agree(N, 0);
  for (std::uint32_t i = 0; i < N; ++i) {
    const std::uint32_t *code = rowCode.data() + std::size_t{i} * k;
    for (std::uint32_t c = 0; c < k; ++c) {
      const std::size_t bucket = base[c] + code[c];
      const std::uint32_t *rows = order.data() + std::size_t{c} * N;
      const std::uint32_t end = start[bucket + 1];
      for (std::uint32_t p = ++next[bucket]; p < end; ++p)
        ++agree[rows[p]];
    }
    Agree most = 0;
    for (std::uint32_t j = i + 1; j < N; ++j)
      most = std::max(most, agree[j]);
    if (static_cast<int>(most) > best)
      for (std::uint32_t j = i + 1; j < N; ++j)
        if (static_cast<int>(agree[j]) > best) {
          if (verbose)
            oaprintf("New max %u %u %d\n", i, j, static_cast<int>(agree[j]));
          best = static_cast<int>(agree[j]);
          besti = i;
          bestj = j;
        }
    std::fill(agree.begin() + i + 1, agree.end(), Agree{0});
    if (verbose && i > 0 && i % 50 == 0)
      oaprintf("Checked rows <= %u vs all other rows.\n", i);
  }
  if (verbose) {
    if (best == 0)
      oaprintf("No two distinct rows agree in any columns.\n");
    else {
      oaprintf("Maximum number of columns matching for two distinct rows is %d.\n", best);
      oaprintf("This is attained by rows %u and %u.\n", besti, bestj);
    }
  }
  return best;
}

// The loops use nrow and ncol, never beyond the matrix held (after a failed
// construction the counts may still describe the previous design).
std::uint32_t within(int count, std::uint64_t limit) {
  return count <= 0 ? 0 : static_cast<std::uint32_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(count), limit));
}

} // namespace

int COrthogonalArray::oastr(bool verbose) {
  int str;
  oastrength::OA_strength(q, A, &str, 2);
  if (verbose) {
    if (str < 0) {
      oaprintf("\nThe array does not even have strength 0, meaning that\n");
      oaprintf("it is not composed of symbols 0 through %lld.\n", static_cast<long long>(q) - 1);
    } else
      oaprintf("\nThe array has strength %d and no higher strength.\n", str);
  }
  return str;
}

bool COrthogonalArray::oastr1(bool verbose) { return oastrength::OA_str1(q, A, verbose ? 2 : 0) == 1; }
bool COrthogonalArray::oastr2(bool verbose) { return oastrength::OA_str2(q, A, verbose ? 2 : 0) == 1; }
bool COrthogonalArray::oastr3(bool verbose) { return oastrength::OA_str3(q, A, verbose ? 2 : 0) == 1; }
bool COrthogonalArray::oastr4(bool verbose) { return oastrength::OA_str4(q, A, verbose ? 2 : 0) == 1; }

int COrthogonalArray::oaagree(bool verbose) {
  const std::uint32_t N = within(nrow, A.getRows()), k = within(ncol, A.getCols());
  const DenseDesign design(A, N, k);
  return k <= UINT8_MAX ? mostAgreement<std::uint8_t>(design, verbose) : mostAgreement<std::uint32_t>(design, verbose);
}

int COrthogonalArray::oatriple(bool verbose) {
  const std::uint32_t N = within(nrow, A.getRows()), k = within(ncol, A.getCols());
  const DenseDesign design(A, N, k);
  RowGrouper grouper(N);
  std::vector<std::uint64_t> key(N);
  std::vector<std::uint32_t> pairGroup(N);
  std::uint64_t count = 0;
  for (std::uint32_t c1 = 0; c1 < k; ++c1)
    for (std::uint32_t c2 = c1 + 1; c2 < k; ++c2) {
      const std::uint32_t *x1 = design.column(c1), *x2 = design.column(c2);
      const std::uint64_t d2 = design.distinct[c2];
      for (std::uint32_t r = 0; r < N; ++r)
        key[r] = x1[r] * d2 + x2[r];
      // Rows that agree in no pair of these two columns agree in no triple
      // through them.
      if (c2 + 1 >= k || grouper.pairs(key.data(), design.distinct[c1] * d2, pairGroup.data()) == 0)
        continue;
      const std::uint64_t pairsSeen = grouper.groups();
      for (std::uint32_t c3 = c2 + 1; c3 < k; ++c3) {
        const std::uint32_t *x3 = design.column(c3);
        const std::uint64_t d3 = design.distinct[c3];
        for (std::uint32_t r = 0; r < N; ++r)
          key[r] = pairGroup[r] * d3 + x3[r];
        const std::uint64_t matches = grouper.pairs(key.data(), pairsSeen * d3, nullptr);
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

} // namespace oalib
