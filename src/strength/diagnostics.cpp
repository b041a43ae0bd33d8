// The facade's reports on the design it holds.  Coincidences of rows are
// found through equal values only: each column's values are first renumbered
// densely (equal values, equal codes), so any int values work.  oatriple
// groups the rows by their codes in a pair of columns, then in a triple, and
// counts the pairs of rows within each group; oaagree is described at
// AgreementScan.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "facade/COrthogonalArray.h"
#include "base/console.h"
#include "strength/oastrength.h"

namespace oalib {

namespace {

// Renumbers the values of each of the first k columns, over the first N rows
// of A, as codes 0 ... distinct-1 in the order of the values.  Values close
// together go through a table over low ... high, others through the sorted
// distinct values.
class ColumnCoder {
public:
  ColumnCoder(const matrix<int> &A, std::uint32_t rows, std::uint32_t cols)
      : N(rows), k(cols), low(cols, 0), table(cols, nullptr), tables(cols), sorted(cols), distincts(cols, 0) {
    if (N == 0)
      return;
    std::vector<std::int64_t> high(k);
    for (std::uint32_t c = 0; c < k; ++c)
      low[c] = high[c] = A(0, c);
    for (std::uint32_t r = 1; r < N; ++r) {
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

  std::uint32_t code(std::uint32_t c, int value) const {
    if (table[c])
      return table[c][value - low[c]];
    return static_cast<std::uint32_t>(std::lower_bound(sorted[c].begin(), sorted[c].end(), value) - sorted[c].begin());
  }
  std::uint32_t distinct(std::uint32_t c) const { return distincts[c]; }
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

// oaagree: the largest number of columns in which two distinct rows agree,
// with the "New max" lines in the order of the pairs (i, j), i < j.  A pair
// raises the maximum best only if it agrees in at least reach = best + 1
// columns, so a row needs an exact count only if some later row agrees with
// it that often.
//
// Where the columns have few codes, that question is answered on bit sets of
// the buckets (the rows sharing a code in a column; one bit per row), for a
// batch of rows at a time against one block of later rows, so that the
// block's bits stay in cache.  A row left unmarked stays so for any higher
// reach; a marked row is counted out, and when it raises the maximum, the
// rest of the batch is marked again with the new reach.  Elsewhere, and once
// the bit sets cost more than they save (their cost grows with reach), each
// row is counted out exactly: through the rest of its buckets (rows by code,
// ascending) when they are short, else by comparing its codes with those of
// every later row.  Agree holds counts up to k, Code the codes.
template <class Agree, class Code> class AgreementScan {
public:
  AgreementScan(const matrix<int> &A, const ColumnCoder &coder, std::uint32_t rows, std::uint32_t cols)
      : N(rows), k(cols), pairs(coder.pairs()), base(std::size_t{k} + 1, 0), distinct(k),
        rowCode(std::size_t{N} * k), agree(N, 0) {
    for (std::uint32_t c = 0; c < k; ++c) {
      distinct[c] = coder.distinct(c);
      base[c + 1] = base[c] + distinct[c] + 1;
    }
    // Bits of bucket g for the rows 64 * (block * B + w) ...: word
    // (block * buckets + g) * B + w, each bucket's block aligned to its
    // size.  Kept only while they take at most 16 bytes per cell.
    buckets = base[k] - k;
    blocks = (std::size_t{N} + 64 * B - 1) / (64 * B);
    std::uint64_t *aligned = nullptr;
    if (N > 0 && buckets * blocks * B <= 2 * std::size_t{N} * k && bitsPayOff(1)) {
      bitStore.assign(buckets * blocks * B + B, 0);
      const std::size_t misalignment = reinterpret_cast<std::uintptr_t>(bitStore.data()) / sizeof(std::uint64_t) % B;
      bits = aligned = bitStore.data() + (B - misalignment) % B;
    }
    for (std::uint32_t r = 0; r < N; ++r) {
      const int *row = A.row(r);
      Code *code = rowCode.data() + std::size_t{r} * k;
      for (std::uint32_t c = 0; c < k; ++c)
        code[c] = static_cast<Code>(coder.code(c, row[c]));
      if (aligned) {
        std::uint64_t *word = aligned + r / (64 * B) * buckets * B + r / 64 % B;
        for (std::uint32_t c = 0; c < k; ++c)
          word[bucket(c, code[c]) * B] |= std::uint64_t{1} << (r % 64);
      }
    }
  }

  int run(bool verbose) {
    this->verbose = verbose;
    std::uint32_t batch = 1;
    for (std::uint32_t i = 0; i < N;) {
      const std::uint32_t reach = static_cast<std::uint32_t>(best) + 1;
      if (reach > k) { // no pair can agree in more than k columns
        progress(i++);
        continue;
      }
      if (bits == nullptr || !bitsPayOff(reach)) {
        if (order.empty())
          makeBuckets(i);
        const std::uint64_t later = advance(i);
        if (later > 0) {
          countAgreements(i, later);
          newMaxima(i);
        }
        progress(i++);
        continue;
      }
      // A batch of rows on the bit sets: the first batches grow from one
      // row while no pair agrees; after a rise they are full at once.
      const std::uint32_t last = static_cast<std::uint32_t>(std::min<std::uint64_t>(N, std::uint64_t{i} + batch));
      candidates.clear();
      for (std::uint32_t r = i; r < last; ++r)
        candidates.push_back(r);
      keepCandidates(0, reach);
      batch = std::min<std::uint32_t>(2 * batch, maxBatch);
      for (std::size_t next = 0; i < last; progress(i++)) {
        if (next == candidates.size() || candidates[next] != i)
          continue;
        compareCodes(i);
        if (newMaxima(i)) {
          batch = maxBatch;
          if (!bitsPayOff(static_cast<std::uint32_t>(best) + 1)) {
            progress(i++);
            break;
          }
          keepCandidates(next + 1, static_cast<std::uint32_t>(best) + 1);
        }
        ++next;
      }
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

private:
  static constexpr std::size_t B = 4;             // words of bits per block
  static constexpr std::uint32_t maxBatch = 1024; // rows decided together
  static constexpr std::uint32_t maxLevels = 16;  // bit sets never pay off beyond

  std::size_t bucket(std::uint32_t c, std::uint32_t code) const { return base[c] - c + code; }

  void progress(std::uint32_t i) const {
    if (verbose && i > 0 && i % 50 == 0)
      oaprintf("Checked rows <= %u vs all other rows.\n", i);
  }

  // agree[j] for the rows j > i holds their agreements with row i: prints
  // the pairs that raise the maximum, in order, and clears agree.  Returns
  // whether the maximum rose.
  bool newMaxima(std::uint32_t i) {
    const int before = best;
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
    return best != before;
  }

  // Per later row: the bit sets cost about k (2 reach - 1) / 128 word
  // operations, an exact count about 6 pairs / N^2 increments (on average)
  // or k / 4 comparisons.  This keeps reach below maxLevels.
  bool bitsPayOff(std::uint32_t reach) const {
    const double n = N, perRowOnBits = k * (2.0 * reach - 1) / 128;
    return perRowOnBits < std::min(6.0 * static_cast<double>(pairs) / (n * n), k / 4.0);
  }

  // Of candidates[from ...] (ascending rows), keeps those rows i for which
  // a row j > i may agree with row i in reach or more columns.
  void keepCandidates(std::size_t from, std::uint32_t reach) {
    const std::size_t count = candidates.size() - from;
    marked.assign(count, 0);
    if (count == 0)
      return;
    for (std::size_t block = (std::size_t{candidates[from]} + 1) / 64 / B; block < blocks; ++block) {
      const std::uint64_t *slice = bits + block * buckets * B;
      for (std::size_t n = 0; n < count; ++n) {
        const std::uint32_t i = candidates[from + n];
        const std::size_t after = std::size_t{i} + 1; // the first later row
        if (marked[n] || after >= (block + 1) * B * 64)
          continue;
        std::uint64_t mask[B];
        for (std::size_t w = 0; w < B; ++w) {
          const std::size_t word = block * B + w;
          mask[w] = word < after / 64 ? 0 : word == after / 64 ? ~std::uint64_t{0} << (after % 64) : ~std::uint64_t{0};
        }
        const Code *code = rowCode.data() + std::size_t{i} * k;
        switch (reach) {
        case 1: marked[n] = reaches<1>(slice, code, mask, reach); break;
        case 2: marked[n] = reaches<2>(slice, code, mask, reach); break;
        case 3: marked[n] = reaches<3>(slice, code, mask, reach); break;
        default: marked[n] = reaches<0>(slice, code, mask, reach); break;
        }
      }
    }
    std::size_t kept = from;
    for (std::size_t n = 0; n < count; ++n)
      if (marked[n])
        candidates[kept++] = candidates[from + n];
    candidates.resize(kept);
  }

  // Whether a row of the block, where mask allows, agrees with the row of
  // the codes in at least reach columns.  Bit r of level[m] tells whether
  // row r agreed in more than m of the columns so far.  Levels is reach, or
  // 0 for any reach up to maxLevels.  Two words are handled as one vector.
  template <std::uint32_t Levels>
  bool reaches(const std::uint64_t *slice, const Code *code, const std::uint64_t *mask, std::uint32_t reach) const {
    typedef std::uint64_t Pair __attribute__((vector_size(16)));
    constexpr std::size_t halves = B / 2;
    const std::uint32_t levels = Levels > 0 ? Levels : reach;
    Pair level[Levels > 0 ? Levels : maxLevels][halves] = {};
    for (std::uint32_t c = 0; c < k; ++c) {
      const std::uint64_t *b = slice + bucket(c, code[c]) * B;
      for (std::size_t w = 0; w < halves; ++w) {
        Pair rows;
        std::memcpy(&rows, b + 2 * w, sizeof rows);
        for (std::uint32_t m = levels - 1; m > 0; --m)
          level[m][w] |= level[m - 1][w] & rows;
        level[0][w] |= rows;
      }
    }
    std::uint64_t rows = 0;
    for (std::size_t w = 0; w < halves; ++w)
      rows |= (level[levels - 1][w][0] & mask[2 * w]) | (level[levels - 1][w][1] & mask[2 * w + 1]);
    return rows != 0;
  }

  // Bucket b of column c: order[c*N + start[base[c] + b]] ... before
  // start[base[c] + b + 1].  next[base[c] + b] is the place of the next row
  // of the bucket to be visited, the first row from row i on.
  void makeBuckets(std::uint32_t i) {
    start.assign(base[k], 0);
    order.resize(std::size_t{N} * k);
    from.resize(k);
    to.resize(k);
    for (std::uint32_t c = 0; c < k; ++c) {
      std::uint32_t *first = start.data() + base[c];
      for (std::uint32_t r = 0; r < N; ++r)
        ++first[rowCode[std::size_t{r} * k + c] + 1];
      for (std::uint32_t b = 0; b < distinct[c]; ++b)
        first[b + 1] += first[b];
    }
    next = start;
    for (std::uint32_t c = 0; c < k; ++c) {
      std::vector<std::uint32_t> fill(start.begin() + base[c], start.begin() + base[c] + distinct[c]);
      for (std::uint32_t r = 0; r < N; ++r) {
        if (r == i)
          std::copy(fill.begin(), fill.end(), next.begin() + base[c]);
        order[std::size_t{c} * N + fill[rowCode[std::size_t{r} * k + c]]++] = r;
      }
    }
  }

  // Moves row i's places in its buckets on; returns its agreements with later rows.
  std::uint64_t advance(std::uint32_t i) {
    const Code *code = rowCode.data() + std::size_t{i} * k;
    std::uint64_t later = 0;
    for (std::uint32_t c = 0; c < k; ++c) {
      const std::size_t b = base[c] + code[c];
      from[c] = ++next[b];
      to[c] = start[b + 1];
      later += to[c] - from[c];
    }
    return later;
  }

  // agree[j] for the rows j > i: through the buckets when they hold fewer
  // agreements than a quarter of the later cells, else by comparison.
  void countAgreements(std::uint32_t i, std::uint64_t later) {
    if (4 * later >= std::uint64_t{N - i - 1} * k) {
      compareCodes(i);
      return;
    }
    for (std::uint32_t c = 0; c < k; ++c) {
      const std::uint32_t *rows = order.data() + std::size_t{c} * N;
      for (std::uint32_t p = from[c]; p < to[c]; ++p)
        ++agree[rows[p]];
    }
  }

  void compareCodes(std::uint32_t i) {
    const Code *mine = rowCode.data() + std::size_t{i} * k;
    for (std::uint32_t j = i + 1; j < N; ++j) {
      const Code *theirs = rowCode.data() + std::size_t{j} * k;
      Agree same = 0;
      for (std::uint32_t c = 0; c < k; ++c)
        same += mine[c] == theirs[c];
      agree[j] = same;
    }
  }

  const std::uint32_t N, k;
  const std::uint64_t pairs; // pairs of rows sharing a code, over the columns
  std::vector<std::size_t> base; // bucket b of column c: base[c] + b (with a spare per column)
  std::vector<std::uint32_t> distinct;
  std::vector<Code> rowCode; // row r at r * k
  std::vector<Agree> agree;
  std::size_t buckets = 0, blocks = 0;
  std::vector<std::uint64_t> bitStore;
  const std::uint64_t *bits = nullptr;   // into bitStore, aligned to a cache line; null if none
  std::vector<std::uint32_t> candidates; // rows of the batch still to be counted out
  std::vector<char> marked;
  std::vector<std::uint32_t> order, start, next, from, to;
  bool verbose = false;
  int best = 0;
  std::uint32_t besti = 0, bestj = 0;
};

template <class Agree>
int mostAgreement(const matrix<int> &A, std::uint32_t N, std::uint32_t k, bool verbose) {
  const ColumnCoder coder(A, N, k);
  if (coder.largestDistinct() <= 256)
    return AgreementScan<Agree, std::uint8_t>(A, coder, N, k).run(verbose);
  return AgreementScan<Agree, std::uint32_t>(A, coder, N, k).run(verbose);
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
  if (k <= UINT8_MAX)
    return mostAgreement<std::uint8_t>(A, N, k, verbose);
  return mostAgreement<std::uint32_t>(A, N, k, verbose);
}

int COrthogonalArray::oatriple(bool verbose) {
  const std::uint32_t N = within(nrow, A.getRows()), k = within(ncol, A.getCols());
  const DenseDesign design(A, N, k);
  RowGrouper grouper(N);
  std::vector<std::uint64_t> pairKey(N), pairGroup(N), key(N);
  std::uint64_t count = 0;
  for (std::uint32_t c1 = 0; c1 < k; ++c1)
    for (std::uint32_t c2 = c1 + 1; c2 + 1 < k; ++c2) {
      const std::uint32_t *x1 = design.column(c1), *x2 = design.column(c2);
      const std::uint64_t d2 = design.distinct[c2];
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

} // namespace oalib
