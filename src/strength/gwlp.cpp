// The generalized word-length pattern: the distance distribution (over row
// pairs or from the cell table) and its exact MacWilliams transform.  The
// pair loop runs in tiles of 64 x 64 rows, so that both tiles stay in the
// level-1 cache, over threads() workers; where the processor has them it is
// compiled with POPCNT and AVX2 (bench_gwlp measures it).
#include "strength/gwlp.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <thread>
#include <type_traits>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

#include "strength/detail/counting.h"
#include "strength/detail/bigint.h"

namespace oalib {
namespace oastrength {

namespace {

using detail::BigInt;

// K_0(x) ... K_n(x) of the Krawtchouk polynomials for n columns over s
// levels: the coefficients of (1 + (s - 1) y)^(n - x) (1 - y)^x, by the
// three-term recurrence (j + 1) K_{j+1} = ((n - j)(s - 1) + j - s x) K_j
// - (s - 1)(n - j + 1) K_{j-1}, whose divisions are exact.
std::vector<BigInt> krawtchouk(long long n, long long s, long long x) {
  std::vector<BigInt> K(static_cast<std::size_t>(n) + 1);
  K[0] = BigInt(1);
  if (n >= 1)
    K[1] = BigInt((s - 1) * n - s * x);
  for (long long j = 1; j < n; ++j) {
    const BigInt a = K[static_cast<std::size_t>(j)].times((n - j) * (s - 1) + j - s * x);
    const BigInt b = K[static_cast<std::size_t>(j - 1)].times(-(s - 1) * (n - j + 1));
    K[static_cast<std::size_t>(j) + 1] = a.plus(b).dividedExactly(j + 1);
  }
  return K;
}

// The columns with more than one level, in groups of equal level counts.
struct Groups {
  std::vector<int> level;                  // s_g
  std::vector<std::vector<long long>> columns; // the columns of group g
  std::vector<std::uint64_t> stride;       // of group g in a distance-vector index
  std::uint64_t vectors = 1;               // P = prod (n_g + 1)
};

Groups groupsOf(const std::vector<int> &levels) {
  std::map<int, std::vector<long long>> byLevel;
  for (std::size_t j = 0; j < levels.size(); ++j)
    if (levels[j] > 1)
      byLevel[levels[j]].push_back(static_cast<long long>(j));
  Groups g;
  for (auto &entry : byLevel) {
    g.level.push_back(entry.first);
    g.columns.push_back(entry.second);
    g.stride.push_back(g.vectors);
    g.vectors *= entry.second.size() + 1;
  }
  return g;
}

void validate(const std::vector<int> &levels, const matrix<int> &A) {
  if (A.getRows() == 0)
    throw std::invalid_argument("gwlp: the array has no rows");
  if (levels.size() != A.getCols())
    throw std::invalid_argument("gwlp: the level list has " + std::to_string(levels.size()) +
                                " entries, but the array has " + std::to_string(A.getCols()) + " columns");
  for (std::size_t j = 0; j < levels.size(); ++j)
    if (levels[j] < 1)
      throw std::invalid_argument("gwlp: column " + std::to_string(j) + " cannot have " +
                                  std::to_string(levels[j]) + " levels");
  const int *level = levels.data();
  for (std::uint64_t i = 0; i < A.getRows(); ++i) {
    const int *row = A.row(i);
    unsigned outside = 0;
    for (std::uint64_t j = 0; j < A.getCols(); ++j)
      outside |= static_cast<unsigned>(row[j]) >= static_cast<unsigned>(level[j]);
    if (outside == 0)
      continue;
    for (std::uint64_t j = 0; j < A.getCols(); ++j)
      if (A(i, j) < 0 || A(i, j) >= levels[j])
        throw std::invalid_argument("gwlp: the element A[" + std::to_string(i) + "," + std::to_string(j) +
                                    "] = " + std::to_string(A(i, j)) + " lies outside the levels 0 through " +
                                    std::to_string(levels[j] - 1) + " of its column");
  }
}

// ---- the distance distribution over row pairs ----------------------------

// The rows re-coded: the two-level groups as bit words (each group from a
// word boundary), the others as symbols of type Sym, group after group.
template <class Sym> struct PairRows {
  std::uint64_t N = 0, words = 0, symbols = 0;
  std::vector<std::uint64_t> bits;
  std::vector<Sym> syms;
  std::vector<std::uint64_t> wordBegin, symBegin; // per group, with an end entry
  std::vector<char> binary;
};

template <class Sym> PairRows<Sym> pairRows(const matrix<int> &A, const Groups &g) {
  PairRows<Sym> p;
  p.N = A.getRows();
  for (std::size_t i = 0; i < g.level.size(); ++i) {
    const bool binary = g.level[i] == 2;
    p.binary.push_back(binary);
    p.wordBegin.push_back(p.words);
    p.symBegin.push_back(p.symbols);
    if (binary)
      p.words += (g.columns[i].size() + 63) / 64;
    else
      p.symbols += g.columns[i].size();
  }
  p.wordBegin.push_back(p.words);
  p.symBegin.push_back(p.symbols);
  p.bits.assign(p.N * p.words, 0);
  p.syms.assign(p.N * p.symbols, 0);
  for (std::uint64_t r = 0; r < p.N; ++r) {
    const int *row = A.row(r);
    for (std::size_t i = 0; i < g.level.size(); ++i) {
      const long long *col = g.columns[i].data();
      const std::size_t n = g.columns[i].size();
      if (p.binary[i]) {
        std::uint64_t *to = p.bits.data() + r * p.words + p.wordBegin[i];
        for (std::size_t c0 = 0; c0 < n; c0 += 64) {
          std::uint64_t word = 0;
          for (std::size_t c = c0; c < std::min(n, c0 + 64); ++c)
            word |= static_cast<std::uint64_t>(row[col[c]]) << (c - c0);
          to[c0 / 64] = word;
        }
      } else {
        Sym *to = p.syms.data() + r * p.symbols + p.symBegin[i];
        for (std::size_t c = 0; c < n; ++c)
          to[c] = static_cast<Sym>(row[col[c]]);
      }
    }
  }
  return p;
}

// Adds the unordered pairs (a, b), a in rows [a0, a1), b in [b0, b1), b > a,
// to hist by their distance-vector index.
template <class Sym>
inline __attribute__((always_inline)) void pairTileBody(const PairRows<Sym> &p, const Groups &g, std::uint64_t a0,
                                                        std::uint64_t a1, std::uint64_t b0, std::uint64_t b1,
                                                        std::uint64_t *hist) {
  const std::size_t groups = g.level.size();
  for (std::uint64_t a = a0; a < a1; ++a) {
    const std::uint64_t *wa = p.bits.data() + a * p.words;
    const Sym *sa = p.syms.data() + a * p.symbols;
    for (std::uint64_t b = std::max(b0, a + 1); b < b1; ++b) {
      const std::uint64_t *wb = p.bits.data() + b * p.words;
      const Sym *sb = p.syms.data() + b * p.symbols;
      std::uint64_t index = 0;
      for (std::size_t i = 0; i < groups; ++i) {
        std::uint64_t d = 0;
        if (p.binary[i])
          for (std::uint64_t w = p.wordBegin[i]; w < p.wordBegin[i + 1]; ++w)
            d += static_cast<std::uint64_t>(__builtin_popcountll(wa[w] ^ wb[w]));
        else {
          unsigned same = 0;
          for (std::uint64_t c = p.symBegin[i]; c < p.symBegin[i + 1]; ++c)
            same += sa[c] == sb[c];
          d = (p.symBegin[i + 1] - p.symBegin[i]) - same;
        }
        index += d * g.stride[i];
      }
      ++hist[index];
    }
  }
}

template <class Sym>
void pairTilePlain(const PairRows<Sym> &p, const Groups &g, std::uint64_t a0, std::uint64_t a1, std::uint64_t b0,
                   std::uint64_t b1, std::uint64_t *hist) {
  pairTileBody(p, g, a0, a1, b0, b1, hist);
}

#if defined(__GNUC__) && defined(__x86_64__)
// The sum of the four 64-bit lanes.
__attribute__((target("avx2"))) inline std::uint64_t laneSum(__m256i x) {
  alignas(32) std::uint64_t lanes[4];
  _mm256_store_si256(reinterpret_cast<__m256i *>(lanes), x);
  return lanes[0] + lanes[1] + lanes[2] + lanes[3];
}

// One group of 8-bit symbols: equal bytes counted 32 at a time (at most 255
// rounds per byte counter before they are summed).
__attribute__((target("avx2"))) void byteTile(const PairRows<std::uint8_t> &p, std::uint64_t a0, std::uint64_t a1,
                                              std::uint64_t b0, std::uint64_t b1, std::uint64_t *hist) {
  const std::uint64_t S = p.symbols, full = S / 32 * 32;
  for (std::uint64_t a = a0; a < a1; ++a) {
    const std::uint8_t *x = p.syms.data() + a * S;
    for (std::uint64_t b = std::max(b0, a + 1); b < b1; ++b) {
      const std::uint8_t *y = p.syms.data() + b * S;
      __m256i total = _mm256_setzero_si256();
      for (std::uint64_t c0 = 0; c0 < full; c0 += 32 * 255) {
        __m256i same = _mm256_setzero_si256();
        for (std::uint64_t c = c0; c < std::min(full, c0 + 32 * 255); c += 32) {
          const __m256i u = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(x + c));
          const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(y + c));
          same = _mm256_sub_epi8(same, _mm256_cmpeq_epi8(u, v));
        }
        total = _mm256_add_epi64(total, _mm256_sad_epu8(same, _mm256_setzero_si256()));
      }
      std::uint64_t equal = laneSum(total);
      for (std::uint64_t c = full; c < S; ++c)
        equal += x[c] == y[c];
      ++hist[S - equal];
    }
  }
}

// One group of two-level columns: the bits that differ, counted 32 bytes at a
// time by nibble lookups (Mula's method), the partial words by POPCNT.
__attribute__((target("avx2,popcnt"))) void bitTile(const PairRows<std::uint8_t> &p, std::uint64_t a0,
                                                     std::uint64_t a1, std::uint64_t b0, std::uint64_t b1,
                                                     std::uint64_t *hist) {
  const std::uint64_t W = p.words, full = W / 4 * 4;
  const __m256i table = _mm256_setr_epi8(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4, 0, 1, 1, 2, 1, 2, 2, 3, 1, 2,
                                         2, 3, 2, 3, 3, 4);
  const __m256i low = _mm256_set1_epi8(0x0f);
  for (std::uint64_t a = a0; a < a1; ++a) {
    const std::uint64_t *x = p.bits.data() + a * W;
    for (std::uint64_t b = std::max(b0, a + 1); b < b1; ++b) {
      const std::uint64_t *y = p.bits.data() + b * W;
      __m256i total = _mm256_setzero_si256();
      for (std::uint64_t w0 = 0; w0 < full; w0 += 4 * 31) {
        __m256i ones = _mm256_setzero_si256(); // at most 8 per byte and round
        for (std::uint64_t w = w0; w < std::min(full, w0 + 4 * 31); w += 4) {
          const __m256i d = _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(x + w)),
                                             _mm256_loadu_si256(reinterpret_cast<const __m256i *>(y + w)));
          const __m256i lo = _mm256_shuffle_epi8(table, _mm256_and_si256(d, low));
          const __m256i hi = _mm256_shuffle_epi8(table, _mm256_and_si256(_mm256_srli_epi16(d, 4), low));
          ones = _mm256_add_epi8(ones, _mm256_add_epi8(lo, hi));
        }
        total = _mm256_add_epi64(total, _mm256_sad_epu8(ones, _mm256_setzero_si256()));
      }
      std::uint64_t d = laneSum(total);
      for (std::uint64_t w = full; w < W; ++w)
        d += static_cast<std::uint64_t>(__builtin_popcountll(x[w] ^ y[w]));
      ++hist[d];
    }
  }
}

template <class Sym>
__attribute__((target("popcnt,avx2"))) void pairTileFast(const PairRows<Sym> &p, const Groups &g, std::uint64_t a0,
                                                          std::uint64_t a1, std::uint64_t b0, std::uint64_t b1,
                                                          std::uint64_t *hist) {
  if constexpr (std::is_same<Sym, std::uint8_t>::value)
    if (g.level.size() == 1) {
      if (p.binary[0])
        bitTile(p, a0, a1, b0, b1, hist);
      else
        byteTile(p, a0, a1, b0, b1, hist);
      return;
    }
  pairTileBody(p, g, a0, a1, b0, b1, hist);
}
bool processorIsFast() { return __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("avx2"); }
#else
template <class Sym>
void pairTileFast(const PairRows<Sym> &p, const Groups &g, std::uint64_t a0, std::uint64_t a1, std::uint64_t b0,
                  std::uint64_t b1, std::uint64_t *hist) {
  pairTileBody(p, g, a0, a1, b0, b1, hist);
}
bool processorIsFast() { return false; }
#endif

// Ordered pairs, each row with itself included, by distance-vector index.
template <class Sym> std::vector<std::uint64_t> pairDistances(const matrix<int> &A, const Groups &g) {
  const PairRows<Sym> p = pairRows<Sym>(A, g);
  constexpr std::uint64_t tile = 64;
  const std::uint64_t tiles = (p.N + tile - 1) / tile;
  const std::uint64_t units = tiles * (tiles + 1) / 2; // tile pairs (I <= J)
  const bool fast = processorIsFast();
  std::atomic<std::uint64_t> next{0};
  const auto work = [&](std::vector<std::uint64_t> &hist) {
    std::uint64_t I = 0, J = 0, seen = 0; // unit seen is (I, J); units in order of I, then J >= I
    for (std::uint64_t unit; (unit = next.fetch_add(1)) < units;) {
      while (seen + (tiles - I) <= unit) { // move to the row of tile pairs holding unit
        seen += tiles - I;
        ++I;
      }
      J = I + (unit - seen);
      const std::uint64_t a0 = I * tile, a1 = std::min(p.N, a0 + tile);
      const std::uint64_t b0 = J * tile, b1 = std::min(p.N, b0 + tile);
      if (fast)
        pairTileFast(p, g, a0, a1, b0, b1, hist.data());
      else
        pairTilePlain(p, g, a0, a1, b0, b1, hist.data());
    }
  };
  const int workers = static_cast<int>(std::min<std::uint64_t>(static_cast<std::uint64_t>(counting::workers()), units));
  std::vector<std::vector<std::uint64_t>> hists(static_cast<std::size_t>(std::max(workers, 1)),
                                                std::vector<std::uint64_t>(g.vectors, 0));
  // The workers claim the tile pairs one by one: fewer than asked for, or
  // the calling thread alone when none can start, do the same work.
  std::vector<std::thread> pool;
  if (workers > 1)
    pool = counting::startWorkers(workers, [&](int w) { work(hists[static_cast<std::size_t>(w)]); });
  if (pool.empty())
    work(hists[0]);
  for (std::thread &t : pool)
    t.join();
  std::vector<std::uint64_t> count(g.vectors, 0);
  for (const auto &h : hists)
    for (std::uint64_t i = 0; i < g.vectors; ++i)
      count[i] += 2 * h[i];
  count[0] += p.N;
  return count;
}

// ---- the distance distribution from the cell table -----------------------

// Each cell x of the table holds the polynomial sum over the rows y of
// prod_g w_g^(distance of x and y in group g), coefficients indexed like the
// distance vectors; folding column l replaces v(x) by v(x)(1 - w_g) + w_g S,
// S the sum of v over the levels of column l.
std::vector<std::uint64_t> tableDistances(const matrix<int> &A, const Groups &g, std::uint64_t cells) {
  std::vector<long long> columns;
  std::vector<std::size_t> groupOf;
  for (std::size_t i = 0; i < g.level.size(); ++i)
    for (long long c : g.columns[i]) {
      columns.push_back(c);
      groupOf.push_back(i);
    }
  const std::uint64_t P = g.vectors;
  std::vector<std::uint64_t> frequency(cells, 0);
  for (std::uint64_t r = 0; r < A.getRows(); ++r) {
    std::uint64_t x = 0;
    for (std::size_t i = 0; i < columns.size(); ++i)
      x = x * static_cast<std::uint64_t>(g.level[groupOf[i]]) + static_cast<std::uint64_t>(A(r, static_cast<std::uint64_t>(columns[i])));
    ++frequency[x];
  }
  std::vector<long long> v(cells * P, 0);
  for (std::uint64_t x = 0; x < cells; ++x)
    v[x * P] = static_cast<long long>(frequency[x]);
  std::vector<long long> sum(P);
  std::uint64_t stride = cells; // of column l in a cell index
  for (std::size_t l = 0; l < columns.size(); ++l) {
    const std::size_t grp = groupOf[l];
    const std::uint64_t s = static_cast<std::uint64_t>(g.level[grp]);
    stride /= s;
    const std::uint64_t shift = g.stride[grp], degrees = g.columns[grp].size() + 1;
    for (std::uint64_t outer = 0; outer < cells; outer += stride * s)
      for (std::uint64_t inner = 0; inner < stride; ++inner) {
        const std::uint64_t base = outer + inner;
        std::fill(sum.begin(), sum.end(), 0);
        for (std::uint64_t a = 0; a < s; ++a)
          for (std::uint64_t p = 0; p < P; ++p)
            sum[p] += v[(base + a * stride) * P + p];
        for (std::uint64_t a = 0; a < s; ++a) {
          long long *poly = v.data() + (base + a * stride) * P;
          for (std::uint64_t p = P; p-- > 0;)
            if ((p / shift) % degrees != 0)
              poly[p] += sum[p - shift] - poly[p - shift];
        }
      }
  }
  std::vector<std::uint64_t> count(P, 0);
  for (std::uint64_t x = 0; x < cells; ++x)
    if (frequency[x] != 0)
      for (std::uint64_t p = 0; p < P; ++p)
        count[p] += frequency[x] * static_cast<std::uint64_t>(v[x * P + p]);
  return count;
}

// ---- the transform ---------------------------------------------------------

// N^2 A_0 ... N^2 A_k from the ordered-pair counts by distance vector.
std::vector<BigInt> numerators(const Groups &g, const std::vector<std::uint64_t> &count, std::size_t k) {
  const std::size_t groups = g.level.size();
  std::vector<std::map<long long, std::vector<BigInt>>> K(groups); // per group, by distance
  std::vector<BigInt> total(k + 1);
  for (std::uint64_t index = 0; index < count.size(); ++index) {
    if (count[index] == 0)
      continue;
    // The product of the groups' polynomials at this distance vector.
    std::vector<BigInt> product{BigInt(1)};
    for (std::size_t i = 0; i < groups; ++i) {
      const long long n = static_cast<long long>(g.columns[i].size());
      const long long d = static_cast<long long>((index / g.stride[i]) % static_cast<std::uint64_t>(n + 1));
      // One group meets each distance once: nothing to keep.
      std::vector<BigInt> single;
      if (groups == 1)
        single = krawtchouk(n, g.level[i], d);
      else if (K[i].find(d) == K[i].end())
        K[i].emplace(d, krawtchouk(n, g.level[i], d));
      const std::vector<BigInt> &factor = groups == 1 ? single : K[i].at(d);
      std::vector<BigInt> next(product.size() + factor.size() - 1);
      for (std::size_t a = 0; a < product.size(); ++a)
        if (!product[a].zero())
          for (std::size_t b = 0; b < factor.size(); ++b)
            next[a + b] = next[a + b].plus(i == 0 ? factor[b] : product[a].times(factor[b]));
      product.swap(next);
    }
    for (std::size_t j = 0; j < product.size() && j <= k; ++j)
      total[j] = total[j].plus(product[j].timesUnsigned(count[index]));
  }
  return total;
}

std::vector<BigInt> patternNumerators(const std::vector<int> &levels, const matrix<int> &A) {
  validate(levels, A);
  const std::size_t k = levels.size();
  const Groups g = groupsOf(levels);
  std::vector<std::uint64_t> count;
  const std::uint64_t N = A.getRows();
  std::vector<long long> all;
  for (const auto &cols : g.columns)
    all.insert(all.end(), cols.begin(), cols.end());
  const std::uint64_t limit = std::uint64_t{1} << 24;
  const std::uint64_t cells = counting::cellCount(levels, all, limit);
  const std::uint64_t pairs = N * (N - 1) / 2;
  if (g.level.empty())
    count = {N * N};
  else if (cells <= limit && g.vectors <= limit / cells && cells * g.vectors < pairs)
    count = tableDistances(A, g, cells);
  else if (g.level.back() <= 256)
    count = pairDistances<std::uint8_t>(A, g);
  else
    count = pairDistances<std::uint32_t>(A, g);
  std::vector<BigInt> raw = numerators(g, count, k);
  raw.resize(k + 1);
  return raw;
}

} // namespace

std::vector<double> gwlp(const std::vector<int> &levels, const matrix<int> &A) {
  const std::vector<BigInt> raw = patternNumerators(levels, A);
  const long double N2 = static_cast<long double>(A.getRows()) * static_cast<long double>(A.getRows());
  std::vector<double> pattern(raw.size(), 0.0);
  for (std::size_t i = 0; i < raw.size(); ++i)
    pattern[i] = static_cast<double>(raw[i].toLongDouble() / N2);
  return pattern;
}

ExactPattern gwlpExact(const std::vector<int> &levels, const matrix<int> &A) {
  const std::vector<BigInt> raw = patternNumerators(levels, A);
  ExactPattern exact;
  for (const BigInt &b : raw)
    exact.numerators.push_back(b.decimal());
  exact.denominator = BigInt::fromUnsigned(A.getRows()).timesUnsigned(A.getRows()).decimal();
  return exact;
}

int resolution(const std::vector<double> &pattern) {
  for (std::size_t i = 1; i < pattern.size(); ++i)
    if (pattern[i] != 0)
      return static_cast<int>(i);
  return static_cast<int>(pattern.size());
}

} // namespace oastrength
} // namespace oalib
