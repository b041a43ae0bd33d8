// The counting engine.  Columns are copied into codes lazily, sixteen at a
// time (one cache line of a row) on first use, as 8-bit symbols when every
// level is at most 256 and 32-bit ones otherwise, so that an early failure
// pays only for the columns it reads.  A column holding a value outside its
// levels makes every combination with it unbalanced without any counting:
// the tuples in range then cover fewer than N rows.
//
// One pass over the rows per combination: the tuple code of a row is the
// mixed-radix number of its symbols (the last column least significant),
// built once per chunk for the first t - 1 columns, and counted into a table
// of Q counters of the narrowest width that lambda allows.  A counter of w
// bits counts modulo 2^w; with lambda < 2^w, all Q counters equal to lambda
// modulo 2^w means every tuple appears at least lambda times, and since the
// counts sum to N = Q * lambda, exactly lambda times.  Where lambda = 1 for
// every combination and a table of bytes would not fit the level-1 cache,
// the table is a bit set instead: all Q bits set by the N rows.  The codes
// put the last column most significant (the order of the counters does not
// matter for balance), so that neighbouring rows that share their leading
// symbols meet counters far apart.  bench_counting measures the pair checks
// against a 32-bit histogram and 8 threads against 1.
//
// Threads: a chunk is the set of combinations sharing their first t - 1
// columns (for t = 1, one column).  Workers claim chunks in scan order; once
// a chunk has failed, no later chunk is claimed, and once every earlier chunk
// has passed, the chunks still running stop.  The calling thread reports the
// chunks in order, so the progress calls and the first failure are those of
// a single-threaded scan.
#include "strength/detail/counting.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/admission.h"
#include "base/cancel.h"
#include "base/console.h"
#include "strength/detail/bigint.h"
#include "strength/oastrength.h"

namespace oalib {
namespace oastrength {

namespace {
std::atomic<int> threadSetting{1};
} // namespace

int setThreads(int n) { return threadSetting.exchange(n < 0 ? 1 : n); }

int threads() { return threadSetting.load(); }

namespace counting {

int workers() {
  const int n = threadSetting.load();
  if (n != 0)
    return n;
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int>(std::min<unsigned>(cores, 1024));
}

std::vector<std::thread> startWorkers(int n, const std::function<void(int)> &work) {
  std::vector<std::thread> pool;
  pool.reserve(static_cast<std::size_t>(std::max(n, 0)));
  try {
    for (int i = 0; i < n; ++i)
      pool.emplace_back(work, i);
  } catch (const std::system_error &) {
    // The system refused another thread (no memory for its stack, a limit
    // on threads): the threads started do the work.
  }
  return pool;
}

std::uint64_t cellCount(const std::vector<int> &levels, const std::vector<long long> &columns, std::uint64_t cap) {
  std::uint64_t Q = 1;
  for (long long c : columns) {
    const std::uint64_t s = static_cast<std::uint64_t>(levels[static_cast<std::size_t>(c)]);
    if (Q > (cap + 1) / s)
      return cap + 1;
    Q = std::min<std::uint64_t>(Q * s, cap + 1);
  }
  return Q;
}

std::string productDigits(const std::vector<std::uint64_t> &factors) {
  detail::BigInt product(1);
  for (std::uint64_t f : factors)
    product = product.timesUnsigned(f);
  return product.decimal();
}

TupleCount firstUnequalTuple(const matrix<int> &A, const std::vector<int> &levels,
                             const std::vector<long long> &columns) {
  const std::uint64_t N = A.getRows();
  const std::uint64_t Q = cellCount(levels, columns, N);
  std::vector<unsigned long long> counts(static_cast<std::size_t>(Q), 0);
  for (std::uint64_t r = 0; r < N; ++r) {
    std::uint64_t code = 0;
    bool inside = true;
    for (long long c : columns) {
      const int value = A(r, static_cast<std::uint64_t>(c));
      const int s = levels[static_cast<std::size_t>(c)];
      inside = inside && value >= 0 && value < s;
      code = code * static_cast<std::uint64_t>(s) + (inside ? static_cast<std::uint64_t>(value) : 0);
    }
    if (inside)
      ++counts[static_cast<std::size_t>(code)];
  }
  const unsigned long long lambda = N / Q;
  std::uint64_t x = 0;
  while (x + 1 < Q && counts[static_cast<std::size_t>(x)] == lambda)
    ++x;
  TupleCount found;
  found.count = counts[static_cast<std::size_t>(x)];
  found.symbols.assign(columns.size(), 0);
  for (std::size_t i = columns.size(); i-- > 0;) {
    const std::uint64_t s = static_cast<std::uint64_t>(levels[static_cast<std::size_t>(columns[i])]);
    found.symbols[i] = static_cast<long long>(x % s);
    x /= s;
  }
  return found;
}

namespace {

// The columns as codes, made on first use in groups of 16.  A worker that
// needs a group another worker is coding codes the next groups nobody has
// claimed yet while it waits, so that the workers code the columns side by
// side instead of one after the other.
template <class Col> class ColumnCodes {
public:
  ColumnCodes(const matrix<int> &A, const std::vector<int> &levels)
      : A(A), levels(levels), N(A.getRows()), k(A.getCols()), groups((k + 15) / 16),
        state(new std::atomic<int>[groups]), codes(static_cast<std::size_t>(N * k)), outside(k, 0) {
    for (std::uint64_t g = 0; g < groups; ++g)
      state[g].store(kUncoded, std::memory_order_relaxed);
  }

  const Col *column(std::uint64_t c) {
    const std::uint64_t g = c / 16;
    if (state[g].load(std::memory_order_acquire) != kCoded) {
      if (claim(g))
        codeGroup(g);
      else
        while (state[g].load(std::memory_order_acquire) != kCoded) {
          std::uint64_t h = g + 1;
          while (h < groups && !claim(h))
            ++h;
          if (h < groups)
            codeGroup(h);
          else
            std::this_thread::yield();
        }
    }
    return codes.data() + c * N;
  }
  // Valid after column(c).
  bool hasOutside(std::uint64_t c) const { return outside[c] != 0; }

private:
  static constexpr int kUncoded = 0, kCoding = 1, kCoded = 2;

  bool claim(std::uint64_t g) {
    int expected = kUncoded;
    return state[g].load(std::memory_order_relaxed) == kUncoded &&
           state[g].compare_exchange_strong(expected, kCoding, std::memory_order_acq_rel);
  }
  void codeGroup(std::uint64_t g) {
    code(g);
    state[g].store(kCoded, std::memory_order_release);
  }

  // In tiles of 16 rows x 16 columns: the rows' cells come from one cache
  // line each, the columns' codes go out 16 at a time.
  void code(std::uint64_t group) {
    const std::uint64_t c0 = group * 16, width = std::min<std::uint64_t>(k - c0, 16);
    unsigned level[16], bad[16] = {};
    int tile[16][16] = {};
    for (std::uint64_t c = 0; c < width; ++c)
      level[c] = static_cast<unsigned>(levels[c0 + c]);
    std::uint64_t r0 = 0;
#if defined(__SSE2__)
    if (std::is_same<Col, std::uint8_t>::value && width == 16)
      for (; r0 + 16 <= N; r0 += 16)
        codeFullTile(c0, r0, bad);
#endif
    for (; r0 < N; r0 += 16) {
      const std::uint64_t height = std::min<std::uint64_t>(N - r0, 16);
      for (std::uint64_t i = 0; i < height; ++i)
        std::copy_n(A.row(r0 + i) + c0, width, tile[i]);
      for (std::uint64_t c = 0; c < width; ++c) {
        Col *to = codes.data() + (c0 + c) * N + r0;
        unsigned out = 0;
        for (std::uint64_t i = 0; i < height; ++i) {
          const unsigned value = static_cast<unsigned>(tile[i][c]); // negative: above every level
          out |= value >= level[c];
          to[i] = static_cast<Col>(value);
        }
        bad[c] |= out;
      }
    }
    for (std::uint64_t c = 0; c < width; ++c)
      outside[c0 + c] = bad[c] != 0;
  }

#if defined(__SSE2__)
  // A full tile of 8-bit codes: each row of 16 cells packed into 16 bytes,
  // the 16 x 16 bytes transposed by four rounds of interleaving.  A cell
  // outside 0 ... level - 1 marks its column in bad.
  void codeFullTile(std::uint64_t c0, std::uint64_t r0, unsigned bad[16]) {
    __m128i top[4], over[4];
    for (int j = 0; j < 4; ++j) {
      top[j] = _mm_setr_epi32(levels[c0 + 4 * j] - 1, levels[c0 + 4 * j + 1] - 1, levels[c0 + 4 * j + 2] - 1,
                              levels[c0 + 4 * j + 3] - 1);
      over[j] = _mm_setzero_si128();
    }
    const __m128i zero = _mm_setzero_si128();
    __m128i row[16];
    for (int i = 0; i < 16; ++i) {
      const __m128i *from = reinterpret_cast<const __m128i *>(A.row(r0 + static_cast<std::uint64_t>(i)) + c0);
      __m128i x[4];
      for (int j = 0; j < 4; ++j) {
        x[j] = _mm_loadu_si128(from + j);
        over[j] = _mm_or_si128(over[j], _mm_or_si128(_mm_cmpgt_epi32(x[j], top[j]), _mm_cmplt_epi32(x[j], zero)));
      }
      row[i] = _mm_packus_epi16(_mm_packs_epi32(x[0], x[1]), _mm_packs_epi32(x[2], x[3]));
    }
    for (int round = 0; round < 4; ++round) {
      __m128i next[16];
      for (int i = 0; i < 8; ++i) {
        const __m128i a = row[2 * i], b = row[2 * i + 1];
        switch (round) {
        case 0:
          next[i] = _mm_unpacklo_epi8(a, b);
          next[i + 8] = _mm_unpackhi_epi8(a, b);
          break;
        case 1:
          next[i] = _mm_unpacklo_epi16(a, b);
          next[i + 8] = _mm_unpackhi_epi16(a, b);
          break;
        case 2:
          next[i] = _mm_unpacklo_epi32(a, b);
          next[i + 8] = _mm_unpackhi_epi32(a, b);
          break;
        default:
          next[i] = _mm_unpacklo_epi64(a, b);
          next[i + 8] = _mm_unpackhi_epi64(a, b);
        }
      }
      std::copy(next, next + 16, row);
    }
    // After the four rounds row[i] holds column perm(i) for the bit reversal
    // perm of i's four bits.
    for (int i = 0; i < 16; ++i) {
      const int c = ((i & 1) << 3) | ((i & 2) << 1) | ((i & 4) >> 1) | ((i & 8) >> 3);
      _mm_storeu_si128(reinterpret_cast<__m128i *>(codes.data() + (c0 + static_cast<std::uint64_t>(c)) * N + r0),
                       row[i]);
    }
    alignas(16) unsigned flags[16];
    for (int j = 0; j < 4; ++j)
      _mm_store_si128(reinterpret_cast<__m128i *>(flags + 4 * j), over[j]);
    for (int c = 0; c < 16; ++c)
      bad[c] |= flags[c] != 0;
  }
#endif

  const matrix<int> &A;
  const std::vector<int> &levels;
  const std::uint64_t N, k, groups;
  std::unique_ptr<std::atomic<int>[]> state; // kUncoded, kCoding or kCoded per group
  std::vector<Col> codes;
  std::vector<char> outside;
};

// Calls bump(code) for the codes lead[r] + v[r] * scale of the N rows (lead
// null: v[r]).  The codes of a block of rows are formed first, in a loop the
// compiler vectorizes, then counted; raw restricted pointers keep the stores
// of the counting from making the compiler read the bounds again.
template <class Code, class Lead, class Col, class Bump>
void forEachCode(const Lead *__restrict lead, const Col *__restrict v, Code scale, std::uint64_t N, Bump bump) {
  if (lead == nullptr) {
    for (std::uint64_t r = 0; r < N; ++r)
      bump(static_cast<Code>(v[r]));
    return;
  }
  constexpr std::uint64_t block = 256;
  Code code[block];
  for (std::uint64_t r0 = 0; r0 < N; r0 += block) {
    const std::uint64_t n = std::min(block, N - r0);
    for (std::uint64_t i = 0; i < n; ++i)
      code[i] = static_cast<Code>(lead[r0 + i] + static_cast<Code>(v[r0 + i]) * scale);
    for (std::uint64_t i = 0; i < n; ++i)
      bump(code[i]);
  }
}

// Counters of width C, compared with lambda modulo 2^width.
template <class C> class Tally {
public:
  explicit Tally(std::uint64_t maxQ) : n(static_cast<std::size_t>(maxQ), 0) {}
  template <class Code, class Lead, class Col>
  void add(const Lead *lead, const Col *v, Code scale, std::uint64_t N) {
    C *__restrict p = n.data();
    forEachCode(lead, v, scale, N, [p](Code x) { ++p[x]; });
  }
  // Whether the first Q counters all equal lambda; clears them.
  bool balancedThenClear(std::uint64_t Q, std::uint64_t lambda) {
    const C target = static_cast<C>(lambda);
    C differ = 0;
    C *__restrict p = n.data();
    for (std::uint64_t x = 0; x < Q; ++x)
      differ |= p[x] ^ target;
    std::fill(p, p + Q, C{0});
    return differ == 0;
  }

private:
  std::vector<C> n;
};

// For lambda = 1: one bit per tuple, all Q set by the N = Q rows.
class BitTally {
public:
  explicit BitTally(std::uint64_t maxQ) : w(static_cast<std::size_t>((maxQ + 63) / 64), 0) {}
  template <class Code, class Lead, class Col>
  void add(const Lead *lead, const Col *v, Code scale, std::uint64_t N) {
    std::uint64_t *__restrict p = w.data();
    forEachCode(lead, v, scale, N, [p](Code x) { p[x >> 6] |= std::uint64_t{1} << (x & 63); });
  }
  bool balancedThenClear(std::uint64_t Q, std::uint64_t) {
    std::uint64_t missing = 0;
    const std::uint64_t full = Q / 64;
    std::uint64_t *__restrict p = w.data();
    for (std::uint64_t i = 0; i < full; ++i)
      missing |= ~p[i];
    if (Q % 64 != 0)
      missing |= ~p[full] & ((std::uint64_t{1} << (Q % 64)) - 1);
    std::fill(p, p + (Q + 63) / 64, std::uint64_t{0});
    return missing == 0;
  }

private:
  std::vector<std::uint64_t> w;
};

constexpr long long kBalanced = -1;
constexpr long long kAbandoned = -2;

// The scan with symbols in Col, tuple codes in Code and counters Tally.
template <class Col, class Code, class Counts> class Scan {
public:
  Scan(const matrix<int> &A, const std::vector<int> &levels, int t, std::uint64_t maxQ)
      : levels(levels), N(A.getRows()), k(static_cast<long long>(A.getCols())), t(t), maxQ(maxQ),
        codes(A, levels) {}

  // A worker's counters and lead codes.
  struct Workspace {
    Counts counts;
    std::vector<Code> lead;
  };
  Workspace workspace() const { return Workspace{Counts(maxQ), std::vector<Code>(t > 2 ? N : 0)}; }

  // The combinations of one chunk: prefix (t - 1 columns) followed by each
  // later column.  Returns the last column of the first unbalanced one,
  // kBalanced, or kAbandoned when stop was raised first.
  long long run(Workspace &space, const std::vector<long long> &prefix, long long single,
                const std::atomic<bool> &stop) {
    Counts &counts = space.counts;
    std::vector<Code> &lead = space.lead;
    if (t == 1) {
      const Col *v = codes.column(static_cast<std::uint64_t>(single));
      const std::uint64_t Q = static_cast<std::uint64_t>(levels[static_cast<std::size_t>(single)]);
      if (codes.hasOutside(static_cast<std::uint64_t>(single)) || Q > N || N % Q != 0)
        return single;
      counts.add(static_cast<const Col *>(nullptr), v, Code{0}, N);
      return counts.balancedThenClear(Q, N / Q) ? kBalanced : single;
    }
    const long long first = prefix.back() + 1;
    for (long long c : prefix) {
      codes.column(static_cast<std::uint64_t>(c));
      if (codes.hasOutside(static_cast<std::uint64_t>(c)))
        return first;
    }
    const std::uint64_t Qp = cellCount(levels, prefix, N);
    if (Qp > N)
      return first;
    // The lead codes of the prefix; for t = 2 the first column itself.
    const Col *lead1 = codes.column(static_cast<std::uint64_t>(prefix[0]));
    if (t > 2) {
      for (std::uint64_t r = 0; r < N; ++r)
        lead[r] = static_cast<Code>(lead1[r]);
      for (std::size_t i = 1; i < prefix.size(); ++i) {
        const Col *v = codes.column(static_cast<std::uint64_t>(prefix[i]));
        const Code s = static_cast<Code>(levels[static_cast<std::size_t>(prefix[i])]);
        for (std::uint64_t r = 0; r < N; ++r)
          lead[r] = static_cast<Code>(lead[r] * s + v[r]);
      }
    }
    for (long long c = first; c < k; ++c) {
      if (stop.load(std::memory_order_relaxed))
        return kAbandoned;
      const Col *v = codes.column(static_cast<std::uint64_t>(c));
      const std::uint64_t s = static_cast<std::uint64_t>(levels[static_cast<std::size_t>(c)]);
      if (codes.hasOutside(static_cast<std::uint64_t>(c)) || Qp > N / s)
        return c;
      const std::uint64_t Q = Qp * s;
      if (N % Q != 0)
        return c;
      // The last column most significant: rows that agree in the leading
      // columns, as neighbouring rows often do, meet counters far apart.
      const Code scale = static_cast<Code>(Qp);
      if (t == 2)
        counts.add(lead1, v, scale, N);
      else
        counts.add(lead.data(), v, scale, N);
      if (!counts.balancedThenClear(Q, N / Q))
        return c;
    }
    return kBalanced;
  }

private:
  const std::vector<int> &levels;
  const std::uint64_t N;
  const long long k;
  const int t;
  const std::uint64_t maxQ;
  ColumnCodes<Col> codes;
};

// The chunks in scan order: the prefixes of t - 1 columns that leave room
// for a last column, or, for t = 1, the single columns.
class Chunks {
public:
  Chunks(long long k, int t) : k(k), t(t), prefix(static_cast<std::size_t>(std::max(t - 1, 0))) {
    for (std::size_t i = 0; i < prefix.size(); ++i)
      prefix[i] = static_cast<long long>(i);
    done = t == 1 ? k < 1 : k < t;
  }
  bool exhausted() const { return done; }
  // The current chunk, then moves on.
  void take(std::vector<long long> &chunkPrefix, long long &single) {
    chunkPrefix = prefix;
    single = column;
    if (t == 1) {
      done = ++column >= k;
      return;
    }
    int i = t - 2;
    while (i >= 0 && prefix[static_cast<std::size_t>(i)] == k - t + i)
      --i;
    if (i < 0) {
      done = true;
      return;
    }
    ++prefix[static_cast<std::size_t>(i)];
    for (int j = i + 1; j < t - 1; ++j)
      prefix[static_cast<std::size_t>(j)] = prefix[static_cast<std::size_t>(j - 1)] + 1;
  }
  // Whether the chunk is the last one that begins with its first column.
  bool endsGroup(const std::vector<long long> &p) const {
    for (int i = 1; i < t - 1; ++i)
      if (p[static_cast<std::size_t>(i)] != k - t + i)
        return false;
    return true;
  }

private:
  const long long k;
  const int t;
  std::vector<long long> prefix;
  long long column = 0;
  bool done;
};

struct ChunkState {
  std::vector<long long> prefix;
  long long single = 0;
  long long result = kAbandoned;
  bool finished = false;
};

template <class ScanT>
bool scanAll(ScanT &scan, long long k, int t, int threads, std::vector<long long> &columns,
             const std::function<void(long long)> &groupDone) {
  Chunks chunks(k, t);
  const auto failure = [&](const ChunkState &c, long long last) {
    columns = c.prefix;
    if (t == 1)
      columns = {c.single};
    else
      columns.push_back(last);
  };
  const auto finishedBalanced = [&](const ChunkState &c) {
    if (t == 1)
      groupDone(c.single);
    else if (chunks.endsGroup(c.prefix))
      groupDone(c.prefix[0]);
  };
  const auto serial = [&] {
    std::atomic<bool> never{false};
    ChunkState c;
    typename ScanT::Workspace space = scan.workspace();
    while (!chunks.exhausted()) {
      pollCancel();
      chunks.take(c.prefix, c.single);
      const long long result = scan.run(space, c.prefix, c.single, never);
      if (result != kBalanced) {
        failure(c, result);
        return false;
      }
      finishedBalanced(c);
    }
    return true;
  };
  if (threads <= 1)
    return serial();

  // One poll before any worker starts, as the single-threaded scan polls
  // before its first chunk: a check that ends before the calling thread
  // waits for a report still asks it once.
  pollCancel();
  std::mutex m;
  std::condition_variable changed;
  std::deque<ChunkState> pending; // claimed, not yet reported; front is the oldest
  long long claimed = 0, firstFailure = LLONG_MAX;
  int running = threads;
  std::atomic<bool> stop{false};
  std::exception_ptr error;
  const auto work = [&] {
    try {
      typename ScanT::Workspace space = scan.workspace();
      for (;;) {
        ChunkState mine;
        long long index;
        {
          std::lock_guard<std::mutex> lock(m);
          if (chunks.exhausted() || claimed > firstFailure || stop)
            break;
          chunks.take(mine.prefix, mine.single);
          index = claimed++;
          pending.push_back(mine);
        }
        const long long result = scan.run(space, mine.prefix, mine.single, stop);
        std::lock_guard<std::mutex> lock(m);
        // The reporter pops only finished chunks from the front, so the
        // offset of this chunk is its index minus the reported count.
        ChunkState &state = pending[static_cast<std::size_t>(index - (claimed - static_cast<long long>(pending.size())))];
        state.result = result;
        state.finished = true;
        if (result >= 0)
          firstFailure = std::min(firstFailure, index);
        changed.notify_all();
      }
    } catch (...) {
      std::lock_guard<std::mutex> lock(m);
      if (!error)
        error = std::current_exception();
      stop = true;
    }
    std::lock_guard<std::mutex> lock(m);
    --running;
    changed.notify_all();
  };
  std::vector<std::thread> pool = startWorkers(threads, [&work](int) { work(); });
  if (pool.empty()) // no thread could start: the scan runs here (nothing was claimed)
    return serial();
  {
    std::lock_guard<std::mutex> lock(m);
    running -= threads - static_cast<int>(pool.size());
  }

  bool balanced = true;
  {
    std::unique_lock<std::mutex> lock(m);
    for (;;) {
      if (error)
        break;
      if (!pending.empty() && pending.front().finished) {
        ChunkState front = std::move(pending.front());
        pending.pop_front();
        if (front.result != kBalanced) {
          // A chunk abandoned at the front would have an earlier failure.
          failure(front, front.result);
          balanced = false;
          stop = true;
          break;
        }
        lock.unlock();
        finishedBalanced(front);
        lock.lock();
        continue;
      }
      if (pending.empty() && running == 0)
        break;
      // The calling thread asks the cancellation poll between reports (the
      // poll may only be answerable on this thread); a stop ends the workers.
      lock.unlock();
      try {
        pollCancel();
      } catch (...) {
        lock.lock();
        if (!error)
          error = std::current_exception();
        stop = true;
        break;
      }
      lock.lock();
      changed.wait_for(lock, std::chrono::milliseconds(20));
    }
  }
  for (std::thread &th : pool)
    th.join();
  if (error)
    std::rethrow_exception(error);
  return balanced;
}

// The workers a scan of k columns at strength t uses: no more than its
// chunks where their number is small.
int workersFor(int threads, long long k, int t) {
  if (t <= 2)
    return static_cast<int>(std::min<long long>(threads, t == 1 ? k : k - 1));
  return threads;
}

// The workers (at most threads, at least 1) whose counters and lead codes
// fit beside the design and its codes, all admitted before the scan
// allocates any of them; a check whose single worker does not fit is
// refused.
template <class Col, class Code>
int admitScan(const matrix<int> &A, int t, int threads, std::uint64_t counterBytes) {
  const std::uint64_t N = A.getRows();
  const std::uint64_t fixed = addBytes(intBytes(N, A.getCols()), mulBytes(A.size(), sizeof(Col)));
  const std::uint64_t perWorker = addBytes(counterBytes, t > 2 ? mulBytes(N, sizeof(Code)) : 0);
  const int workers = std::max(1, threads);
  const std::uint64_t available = availableMemory();
  if (addBytes(fixed, mulBytes(workers, perWorker)) <= available)
    return workers;
  admitMemory(addBytes(fixed, perWorker), "The strength check");
  return static_cast<int>(std::min<std::uint64_t>(workers, (available - fixed) / std::max<std::uint64_t>(perWorker, 1)));
}

template <class Col, class Code>
bool withCounters(const matrix<int> &A, const std::vector<int> &levels, int t, int threads, std::uint64_t maxQ,
                  std::uint64_t maxLambda, std::vector<long long> &columns,
                  const std::function<void(long long)> &groupDone) {
  const long long k = static_cast<long long>(A.getCols());
  threads = workersFor(threads, k, t);
  // Bytes are the faster counters while their table fits a 32 KB level-1
  // cache; beyond it, for lambda = 1, the eight times smaller bit set.
  if (maxLambda <= 1 && maxQ > 32768) {
    threads = admitScan<Col, Code>(A, t, threads, mulBytes((maxQ + 63) / 64, sizeof(std::uint64_t)));
    Scan<Col, Code, BitTally> scan(A, levels, t, maxQ);
    return scanAll(scan, k, t, threads, columns, groupDone);
  }
  if (maxLambda < 256) {
    threads = admitScan<Col, Code>(A, t, threads, mulBytes(maxQ, 1));
    Scan<Col, Code, Tally<std::uint8_t>> scan(A, levels, t, maxQ);
    return scanAll(scan, k, t, threads, columns, groupDone);
  }
  if (maxLambda < 65536) {
    threads = admitScan<Col, Code>(A, t, threads, mulBytes(maxQ, 2));
    Scan<Col, Code, Tally<std::uint16_t>> scan(A, levels, t, maxQ);
    return scanAll(scan, k, t, threads, columns, groupDone);
  }
  if (maxLambda <= UINT32_MAX) {
    threads = admitScan<Col, Code>(A, t, threads, mulBytes(maxQ, 4));
    Scan<Col, Code, Tally<std::uint32_t>> scan(A, levels, t, maxQ);
    return scanAll(scan, k, t, threads, columns, groupDone);
  }
  threads = admitScan<Col, Code>(A, t, threads, mulBytes(maxQ, 8));
  Scan<Col, Code, Tally<std::uint64_t>> scan(A, levels, t, maxQ);
  return scanAll(scan, k, t, threads, columns, groupDone);
}

template <class Col>
bool withCodes(const matrix<int> &A, const std::vector<int> &levels, int t, int threads, std::uint64_t maxQ,
               std::uint64_t maxLambda, std::vector<long long> &columns,
               const std::function<void(long long)> &groupDone) {
  if (maxQ <= 65536)
    return withCounters<Col, std::uint16_t>(A, levels, t, threads, maxQ, maxLambda, columns, groupDone);
  if (maxQ <= UINT32_MAX)
    return withCounters<Col, std::uint32_t>(A, levels, t, threads, maxQ, maxLambda, columns, groupDone);
  return withCounters<Col, std::uint64_t>(A, levels, t, threads, maxQ, maxLambda, columns, groupDone);
}

} // namespace

int closeBalanced(long long k, int t, int verbose, const std::function<void(long long)> &groupDone) {
  for (long long c = k - t + 1; c < k; ++c)
    groupDone(c);
  if (verbose >= 2)
    oaprintf("The array has strength (at least) %d.\n", t);
  return 1;
}

bool firstUnbalanced(const matrix<int> &A, const std::vector<int> &levels, int t, int threads,
                     std::vector<long long> &columns, const std::function<void(long long)> &groupDone) {
  const std::uint64_t N = A.getRows();
  // One symbol: a design of zeros over one level per column shows its one
  // tuple in every row of every combination, so every combination is
  // balanced without enumerating them (2^40 of them for 40 columns); the
  // groups end in their order.
  if (std::all_of(levels.begin(), levels.end(), [](int s) { return s == 1; }) &&
      std::all_of(A.data(), A.data() + A.size(), [](int v) { return v == 0; })) {
    const long long k = static_cast<long long>(A.getCols());
    for (long long c0 = 0; c0 <= k - t; ++c0)
      groupDone(c0);
    return true;
  }
  // The largest and the smallest Q of a combination, the largest bounded by
  // N (a larger one is unbalanced without counting).
  std::vector<int> sorted(levels);
  std::sort(sorted.begin(), sorted.end());
  std::vector<long long> smallest(static_cast<std::size_t>(t)), largest(static_cast<std::size_t>(t));
  for (int i = 0; i < t; ++i) {
    smallest[static_cast<std::size_t>(i)] = i;
    largest[static_cast<std::size_t>(i)] = static_cast<long long>(sorted.size()) - 1 - i;
  }
  const std::uint64_t minQ = cellCount(sorted, smallest, N);
  const std::uint64_t maxQ = std::min(cellCount(sorted, largest, N), N);
  const std::uint64_t maxLambda = minQ > N ? 1 : N / minQ;
  // Symbols are stored only for columns without outside values, so below
  // their level.
  if (sorted.back() <= 256)
    return withCodes<std::uint8_t>(A, levels, t, threads, maxQ, maxLambda, columns, groupDone);
  return withCodes<std::uint32_t>(A, levels, t, threads, maxQ, maxLambda, columns, groupDone);
}

} // namespace counting
} // namespace oastrength
} // namespace oalib
