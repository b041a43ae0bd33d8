// The agreement scan (AgreementScan below): bit sets of the rows sharing a
// code, batches of rows decided together, vector extensions for two words at
// once and a cost rule for leaving the bit sets.  BM_oaagree in
// bench/bench_strength.cpp, against comparing every pair of rows, is what
// justifies this fast path.
#include "strength/detail/agreement.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/admission.h"
#include "base/cancel.h"
#include "base/console.h"
#include "base/matrix.h"
#include "strength/detail/coder.h"

namespace oalib {
namespace diagnostics {

namespace {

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
        rowCode(), agree() {
    for (std::uint32_t c = 0; c < k; ++c) {
      distinct[c] = coder.distinct(c);
      base[c + 1] = base[c] + distinct[c] + 1;
    }
    // Bits of bucket g for the rows 64 * (block * B + w) ...: word
    // (block * buckets + g) * B + w, each bucket's block aligned to its
    // size.  Kept only while they take at most 16 bytes per cell.
    buckets = base[k] - k;
    blocks = (std::size_t{N} + 64 * B - 1) / (64 * B);
    const bool useBits = N > 0 && buckets * blocks * B <= 2 * std::size_t{N} * k && bitsPayOff(1);
    // Everything the scan may hold at once, the design it reads included,
    // is admitted before any of it is allocated.
    const std::uint64_t cells = std::uint64_t{N} * k;
    std::uint64_t bytes = addBytes(intBytes(A.getRows(), A.getCols()),
                                   mulBytes(cells, sizeof(Code) + sizeof(std::uint32_t))); // codes, bucket order
    bytes = addBytes(bytes, mulBytes(N, sizeof(Agree)));
    bytes = addBytes(bytes, mulBytes(base[k], 2 * sizeof(std::uint32_t)));
    if (useBits)
      bytes = addBytes(bytes, mulBytes(buckets * blocks * B + B, sizeof(std::uint64_t)));
    admitMemory(bytes, "The agreement scan");
    rowCode.assign(cells, 0);
    agree.assign(N, 0);
    std::uint64_t *aligned = nullptr;
    if (useBits) {
      // Zero pages straight from the allocator: no pass over up to 16 bytes
      // a cell before the first poll.
      bitStore = BitStore(buckets * blocks * B + B);
      const std::size_t misalignment = reinterpret_cast<std::uintptr_t>(bitStore.data()) / sizeof(std::uint64_t) % B;
      bits = aligned = bitStore.data() + (B - misalignment) % B;
    }
    for (std::uint32_t r = 0; r < N; ++r) {
      meter.add(useBits ? 8 * std::uint64_t{k} : k); // a bit set per cell is a scattered write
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

  // After row i: polls, counting the cells of the later rows as the work
  // the row took, and prints the progress line.
  void progress(std::uint32_t i) {
    meter.add(std::uint64_t{N - i} * k);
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
      meter.add(std::uint64_t{count} * k); // a batch against all blocks is long: poll within it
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
      meter.add(8 * std::uint64_t{N}); // strided reads and scattered writes: poll per column
      for (std::uint32_t r = 0; r < N; ++r)
        ++first[rowCode[std::size_t{r} * k + c] + 1];
      for (std::uint32_t b = 0; b < distinct[c]; ++b)
        first[b + 1] += first[b];
    }
    next = start;
    for (std::uint32_t c = 0; c < k; ++c) {
      meter.add(8 * std::uint64_t{N});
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
  using BitStore = std::vector<std::uint64_t, zeroed_allocator<std::uint64_t>>;
  BitStore bitStore;
  const std::uint64_t *bits = nullptr;   // into bitStore, aligned to a cache line; null if none
  std::vector<std::uint32_t> candidates; // rows of the batch still to be counted out
  std::vector<char> marked;
  std::vector<std::uint32_t> order, start, next, from, to;
  WorkMeter meter;
  bool verbose = false;
  int best = 0;
  std::uint32_t besti = 0, bestj = 0;
};

template <class Agree>
int scanWith(const matrix<int> &A, std::uint32_t N, std::uint32_t k, bool verbose) {
  const ColumnCoder coder(A, N, k);
  if (coder.largestDistinct() <= 256)
    return AgreementScan<Agree, std::uint8_t>(A, coder, N, k).run(verbose);
  return AgreementScan<Agree, std::uint32_t>(A, coder, N, k).run(verbose);
}

} // namespace

int mostAgreement(const matrix<int> &A, std::uint32_t N, std::uint32_t k, bool verbose) {
  if (k <= UINT8_MAX)
    return scanWith<std::uint8_t>(A, N, k, verbose);
  return scanWith<std::uint32_t>(A, N, k, verbose);
}

} // namespace diagnostics
} // namespace oalib
