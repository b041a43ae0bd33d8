#include "select/aberration.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <utility>

#include "base/cancel.h"
#include "galois/galoisfield.h"
#include "galois/primes.h"
#include "mixed/collapse.h"

namespace oalib {
namespace select {

namespace {

using mixed::MixedArray;
using Words = std::vector<std::int64_t>;

// A pool column as it serves factors at one level: its symbols mod level,
// and for two levels the runs as bits.
struct Entry {
  int source;
  int level;
  std::vector<int> values;
  std::vector<std::uint64_t> bits;
};

// Factors of one level: their places in the request and the entries that may serve them.
struct Group {
  int level;
  std::vector<int> factors;
  std::vector<int> eligible;
  std::vector<int> forced; // entries every choice holds (a basis of a regular pool)
};

bool less(const Words &a, const Words &b) { return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end()); }

class ColumnSearch {
public:
  ColumnSearch(const MixedArray &pool, const std::vector<int> &levels, int t, std::int64_t budget)
      : poolLevels(pool.levels), N(static_cast<int>(pool.A.getRows())), W((N + 63) / 64), t(t), budget(budget) {
    if (levels.empty())
      throw std::invalid_argument("No factors to choose columns for.");
    std::map<int, int> index;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      if (levels[i] < 2)
        throw std::invalid_argument("Every factor needs at least 2 levels.");
      index[levels[i]] = 0;
    }
    // Groups of the largest levels first: they have the fewest columns to choose from.
    for (auto it = index.rbegin(); it != index.rend(); ++it) {
      it->second = static_cast<int>(groups.size());
      groups.push_back(Group{it->first, {}, {}, {}});
    }
    for (std::size_t i = 0; i < levels.size(); ++i)
      groups[static_cast<std::size_t>(index[levels[i]])].factors.push_back(static_cast<int>(i));
    k = static_cast<int>(levels.size());
    depth = std::max(0, std::min(3, k - t));
    first = t + 1;
    for (Group &g : groups)
      for (std::size_t j = 0; j < pool.levels.size(); ++j)
        if (pool.levels[j] % g.level == 0) {
          g.eligible.push_back(static_cast<int>(entries.size()));
          entries.push_back(makeEntry(pool, static_cast<int>(j), g.level));
        }
    used.assign(pool.levels.size(), 0);
    // In a regular pool the words are read off counts of 2^m cells, at any k.
    // Otherwise counting the words of length first + depth - 1 takes about
    // a(S) for every such subset of the k columns, per pool column tried: a
    // pattern beyond several budgets is cut to fewer lengths, and with none
    // left the first columns serve unsearched.
    const int m = linearCoordinates();
    const bool twoLevel = std::all_of(levels.begin(), levels.end(), [](int s) { return s == 2; });
    const double unit = twoLevel ? 1.0 : static_cast<double>(N);
    const auto subsets = [this](int i) {
      double c = 1;
      for (int j = 0; j < i; ++j)
        c = c * (k - j) / (j + 1);
      return c;
    };
    const int wanted = depth;
    while (m < 0 && depth > 0 &&
           static_cast<double>(pool.levels.size()) * subsets(first + depth - 1) * unit > 8.0 * static_cast<double>(budget))
      --depth;
    unsearched = wanted > 0 && depth == 0;
    regular = m >= 0 && depth > 0;
    if (regular) {
      counts.assign(static_cast<std::size_t>(first + depth - 1), std::vector<std::int64_t>(std::size_t{1} << m, 0));
      counts[0][0] = 1;
    }
  }

  // The first matching in column order.
  std::vector<int> firstMatching() const {
    std::vector<int> owner(used.size(), -1); // pool column -> factor
    std::vector<int> entryOf(static_cast<std::size_t>(k), -1);
    std::vector<int> levelOf(static_cast<std::size_t>(k));
    for (const Group &g : groups)
      for (int f : g.factors)
        levelOf[static_cast<std::size_t>(f)] = static_cast<int>(&g - &groups[0]);
    std::vector<char> seen;
    std::function<bool(int)> augment = [&](int f) {
      const std::vector<int> &eligible = groups[static_cast<std::size_t>(levelOf[static_cast<std::size_t>(f)])].eligible;
      // A free column first, so that the factors keep the pool's order.
      for (int e : eligible) {
        const int j = entries[static_cast<std::size_t>(e)].source;
        if (!seen[static_cast<std::size_t>(j)] && owner[static_cast<std::size_t>(j)] < 0) {
          seen[static_cast<std::size_t>(j)] = 1;
          owner[static_cast<std::size_t>(j)] = f;
          entryOf[static_cast<std::size_t>(f)] = e;
          return true;
        }
      }
      for (int e : eligible) {
        const int j = entries[static_cast<std::size_t>(e)].source;
        if (seen[static_cast<std::size_t>(j)])
          continue;
        seen[static_cast<std::size_t>(j)] = 1;
        if (owner[static_cast<std::size_t>(j)] < 0 || augment(owner[static_cast<std::size_t>(j)])) {
          owner[static_cast<std::size_t>(j)] = f;
          entryOf[static_cast<std::size_t>(f)] = e;
          return true;
        }
      }
      return false;
    };
    for (int f = 0; f < k; ++f) {
      seen.assign(used.size(), 0);
      if (!augment(f))
        throw std::invalid_argument("The array " + mixed::levelText(poolLevels) +
                                    " has too few columns for the factors asked for.");
    }
    return entryOf;
  }

  ColumnChoice firstChoice() {
    const std::vector<int> entryOf = firstMatching();
    Words words(static_cast<std::size_t>(depth), 0);
    for (int e : entryOf) {
      add(words, adds(e));
      push(e);
    }
    clearSet();
    return result(entryOf, words, true);
  }

  ColumnChoice least(const ColumnChoice *bound, bool orEqual) {
    if (unsearched) {
      ColumnChoice c = firstChoice();
      c.exact = false;
      return c;
    }
    acceptEqual = orEqual && bound;
    firstMatching(); // throws when the pool cannot serve the factors
    findForced();
    greedyStarts();
    improve();
    const std::vector<int> found = best;
    const Words foundWords = bestWords;
    // A pattern to beat from elsewhere prunes the search as well.
    const bool bounded = bound && bound->denominator == static_cast<std::int64_t>(N) * N &&
                         bound->words.size() == bestWords.size() &&
                         (acceptEqual ? !less(bestWords, bound->words) : less(bound->words, bestWords));
    if (bounded)
      bestWords = bound->words;
    words.assign(static_cast<std::size_t>(depth), 0);
    best.clear();
    std::vector<char> closed(entries.size(), 0);
    dfsGroup(0, 0, closed, 0);
    if (best.empty()) {
      best = found;
      bestWords = foundWords;
    }
    // A search stopped by its budget goes on by tabu search, as far again.
    if (stopped && regular) {
      std::vector<std::vector<int>> starts{best};
      for (std::vector<int> start : {doubledStart(), heavyStart()})
        if (!start.empty() && std::find(starts.begin(), starts.end(), start) == starts.end())
          starts.push_back(std::move(start));
      for (const std::vector<int> &start : starts)
        tabu(budget / static_cast<std::int64_t>(starts.size()), start);
    }
    // The factors of a group on its columns in the pool's order.
    std::vector<int> entryOf(static_cast<std::size_t>(k));
    std::size_t at = 0;
    for (const Group &g : groups) {
      std::sort(best.begin() + static_cast<std::ptrdiff_t>(at),
                best.begin() + static_cast<std::ptrdiff_t>(at + g.factors.size()), [this](int a, int b) {
                  return entries[static_cast<std::size_t>(a)].source < entries[static_cast<std::size_t>(b)].source;
                });
      for (int f : g.factors)
        entryOf[static_cast<std::size_t>(f)] = best[at++];
    }
    return result(entryOf, bestWords, !stopped);
  }

private:

  Entry makeEntry(const MixedArray &pool, int j, int level) const {
    Entry e{j, level, std::vector<int>(static_cast<std::size_t>(N)), {}};
    for (int r = 0; r < N; ++r)
      e.values[static_cast<std::size_t>(r)] = pool.A(static_cast<std::uint64_t>(r), static_cast<std::uint64_t>(j)) % level;
    if (level == 2) {
      // As bits with run 0 at 0: the symbols swapped where it is not (the
      // pattern does not change; a regular fraction becomes linear).
      const int flip = e.values[0];
      e.bits.assign(static_cast<std::size_t>(W), 0);
      for (int r = 0; r < N; ++r)
        if (e.values[static_cast<std::size_t>(r)] != flip)
          e.bits[static_cast<std::size_t>(r / 64)] |= std::uint64_t{1} << (r % 64);
    }
    return e;
  }

  ColumnChoice result(const std::vector<int> &entryOf, const Words &words, bool exact) const {
    ColumnChoice c;
    for (int e : entryOf)
      c.columns.push_back(entries[static_cast<std::size_t>(e)].source);
    c.first = first;
    c.words = words;
    c.denominator = static_cast<std::int64_t>(N) * N;
    c.exact = exact;
    return c;
  }

  static void add(Words &a, const Words &b) {
    for (std::size_t i = 0; i < a.size(); ++i)
      a[i] += b[i];
  }

  // Sum over U within S of (-1)^(|S|-|U|) prod s_j * sum of squared cell
  // counts of U; S sorted, at most 8 entries.
  std::int64_t generic(const int *S, int n) {
    std::int64_t total = 0;
    int U[8];
    for (int mask = 0; mask < (1 << n); ++mask) {
      const int size = __builtin_popcount(static_cast<unsigned>(mask));
      const std::int64_t sign = ((n - size) % 2) ? -1 : 1;
      if (size <= t) {
        total += sign * N * N;
        continue;
      }
      int m = 0;
      for (int i = 0; i < n; ++i)
        if (mask >> i & 1)
          U[m++] = S[i];
      total += sign * cellSquares(U, m);
    }
    return total;
  }

  // prod s_j times the sum of the squared cell counts of the columns U (sorted).
  std::int64_t cellSquares(const int *U, int n) {
    const bool packed = entries.size() < 4095 && n <= 5;
    std::uint64_t key = 0;
    for (int i = 0; i < n; ++i)
      key = key << 12 | static_cast<std::uint64_t>(U[i] + 1);
    if (packed) {
      const std::int64_t *known = cells.find(key);
      if (known)
        return *known;
    }
    codes.assign(static_cast<std::size_t>(N), 0);
    std::int64_t product = 1;
    for (int i = 0; i < n; ++i) {
      const Entry &entry = entries[static_cast<std::size_t>(U[i])];
      product *= entry.level;
      for (int r = 0; r < N; ++r)
        codes[static_cast<std::size_t>(r)] =
            codes[static_cast<std::size_t>(r)] * static_cast<std::uint64_t>(entry.level) +
            static_cast<std::uint64_t>(entry.values[static_cast<std::size_t>(r)]);
    }
    std::sort(codes.begin(), codes.end());
    std::int64_t squares = 0;
    for (std::size_t r = 0; r < codes.size();) {
      std::size_t s = r;
      while (s < codes.size() && codes[s] == codes[r])
        ++s;
      squares += static_cast<std::int64_t>((s - r) * (s - r));
      r = s;
    }
    spend(2 * N);
    const std::int64_t value = product * squares;
    if (packed)
      cells.insert(key, value);
    return value;
  }

  void spend(std::int64_t units) {
    work += units;
    meter.add(static_cast<std::uint64_t>(units));
    if (work > budget)
      stopped = true;
  }

  // N^2 a(S) summed, for each counted length i, over the (i-1)-subsets T
  // of set: the words that e adds to set.
  Words contribution(int e, const std::vector<int> &set) {
    Words out(static_cast<std::size_t>(depth), 0);
    if (depth == 0)
      return out;
    const Entry &E = entries[static_cast<std::size_t>(e)];
    maxT = first + depth - 2;
    tuple.assign(static_cast<std::size_t>(maxT + 1), 0);
    tuple[0] = e;
    stack.assign(static_cast<std::size_t>((maxT + 1) * W), 0);
    if (E.level == 2)
      std::copy(E.bits.begin(), E.bits.end(), stack.begin());
    walk(set, out, 0, 0, E.level == 2);
    return out;
  }

  // The subsets T from set[start] on, T of size `size` so far (in
  // tuple[1 ...], its sum with e over GF(2) in the stack when every column
  // is two-level).
  void walk(const std::vector<int> &set, Words &out, std::size_t start, int size, bool two) {
    if (size >= first - 1)
      out[static_cast<std::size_t>(size + 1 - first)] += two ? twoLevel(size) : wordsOf(size + 1);
    if (size == maxT)
      return;
    for (std::size_t j = start; j < set.size(); ++j) {
      const Entry &X = entries[static_cast<std::size_t>(set[j])];
      const bool both = two && X.level == 2;
      if (both) {
        const std::uint64_t *from = &stack[static_cast<std::size_t>(size * W)];
        std::uint64_t *to = &stack[static_cast<std::size_t>((size + 1) * W)];
        for (int w = 0; w < W; ++w)
          to[w] = from[w] ^ X.bits[static_cast<std::size_t>(w)];
      }
      tuple[static_cast<std::size_t>(size + 1)] = set[j];
      walk(set, out, j + 1, size + 1, both);
    }
  }

  std::int64_t twoLevel(int size) {
    const std::uint64_t *x = &stack[static_cast<std::size_t>(size * W)];
    std::int64_t count = 0;
    for (int w = 0; w < W; ++w)
      count += __builtin_popcountll(x[w]);
    const std::int64_t sum = N - 2 * count;
    spend(1);
    return sum * sum;
  }

  // N^2 a(S) for S the first n entries of tuple, remembered by S.
  std::int64_t wordsOf(int n) {
    int S[8];
    for (int i = 0; i < n; ++i) {
      // Insertion into sorted order.
      int x = tuple[static_cast<std::size_t>(i)], j = i;
      for (; j > 0 && S[j - 1] > x; --j)
        S[j] = S[j - 1];
      S[j] = x;
    }
    spend(1);
    const bool packed = entries.size() < 4095 && n <= 5;
    std::uint64_t key = 0;
    for (int i = 0; i < n; ++i)
      key = key << 12 | static_cast<std::uint64_t>(S[i] + 1);
    if (packed) {
      const std::int64_t *known = remembered.find(key);
      if (known)
        return *known;
    }
    const std::int64_t value = generic(S, n);
    if (packed)
      remembered.insert(key, value);
    return value;
  }

  // Open addressing over nonzero 64-bit keys, doubled at half load.
  class WordTable {
  public:
    const std::int64_t *find(std::uint64_t key) const {
      if (keys.empty())
        return nullptr;
      for (std::size_t i = slot(key);; i = (i + 1) & (keys.size() - 1)) {
        if (keys[i] == key)
          return &values[i];
        if (keys[i] == 0)
          return nullptr;
      }
    }
    void insert(std::uint64_t key, std::int64_t value) {
      if (2 * (count + 1) > keys.size())
        grow();
      std::size_t i = slot(key);
      while (keys[i] != 0 && keys[i] != key)
        i = (i + 1) & (keys.size() - 1);
      if (keys[i] == 0)
        ++count;
      keys[i] = key;
      values[i] = value;
    }

  private:
    std::size_t slot(std::uint64_t key) const {
      return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & (keys.size() - 1);
    }
    void grow() {
      std::vector<std::uint64_t> oldKeys(keys.empty() ? 0 : keys.size());
      std::vector<std::int64_t> oldValues;
      oldKeys.swap(keys);
      oldValues.swap(values);
      keys.assign(oldKeys.empty() ? 1024 : oldKeys.size() * 2, 0);
      values.assign(keys.size(), 0);
      count = 0;
      for (std::size_t i = 0; i < oldKeys.size(); ++i)
        if (oldKeys[i] != 0)
          insert(oldKeys[i], oldValues[i]);
    }
    std::vector<std::uint64_t> keys;
    std::vector<std::int64_t> values;
    std::size_t count = 0;
  };

  // When the request is two-level and the pool's columns with 0 are a
  // subspace over GF(2) of dimension m (all 2^m - 1 of PG(m - 1, 2)): m, a
  // basis of them (the pool's columns in order) and every column's
  // coordinates over it; else -1.
  int linearCoordinates() {
    if (groups.size() != 1 || groups[0].level != 2)
      return -1;
    const Group &g = groups[0];
    std::set<std::vector<std::uint64_t>> seen;
    for (int e : g.eligible) {
      const Entry &E = entries[static_cast<std::size_t>(e)];
      if (poolLevels[static_cast<std::size_t>(E.source)] != 2 || !seen.insert(E.bits).second)
        return -1;
    }
    for (auto a = seen.begin(); a != seen.end(); ++a)
      for (auto b = std::next(a); b != seen.end(); ++b) {
        std::vector<std::uint64_t> x(*a);
        for (int w = 0; w < W; ++w)
          x[static_cast<std::size_t>(w)] ^= (*b)[static_cast<std::size_t>(w)];
        if (!seen.count(x))
          return -1;
      }
    // A basis by elimination, the pool's columns in order.
    std::vector<std::vector<std::uint64_t>> reduced;
    basis.clear();
    for (int e : g.eligible) {
      std::vector<std::uint64_t> x = entries[static_cast<std::size_t>(e)].bits;
      for (const auto &b : reduced) {
        const int lead = leading(b);
        if (x[static_cast<std::size_t>(lead / 64)] >> (lead % 64) & 1)
          for (int w = 0; w < W; ++w)
            x[static_cast<std::size_t>(w)] ^= b[static_cast<std::size_t>(w)];
      }
      if (leading(x) >= 0) {
        reduced.push_back(x);
        basis.push_back(e);
      }
    }
    if ((std::size_t{1} << basis.size()) - 1 != g.eligible.size())
      return -1;
    // Every column as its coordinates over the basis: a word is a set of
    // columns whose coordinates sum to 0.
    std::map<std::vector<std::uint64_t>, int> coordinateOf;
    const int m = static_cast<int>(basis.size());
    for (int v = 1; v < (1 << m); ++v) {
      std::vector<std::uint64_t> x(static_cast<std::size_t>(W), 0);
      for (int b = 0; b < m; ++b)
        if (v >> b & 1)
          for (int w = 0; w < W; ++w)
            x[static_cast<std::size_t>(w)] ^= entries[static_cast<std::size_t>(basis[static_cast<std::size_t>(b)])].bits[static_cast<std::size_t>(w)];
      coordinateOf[x] = v;
    }
    coordinate.assign(entries.size(), 0);
    for (int e : g.eligible)
      coordinate[static_cast<std::size_t>(e)] = coordinateOf.at(entries[static_cast<std::size_t>(e)].bits);
    return m;
  }

  // When the request is at one level q >= 3, a prime power, and the pool is
  // a regular fraction whose columns are, up to relabelling their symbols,
  // every point of PG(m - 1, q) once over GF(q) in the library's codes (the
  // runs a full q^m factorial in the m columns of a basis, replicated, every
  // column a linear form of them): that basis, the first m independent
  // columns in the pool's order; else empty.  The checks below establish
  // all of it from the columns themselves.  With a basis, weights[e] is the
  // number of basis columns entry e combines and canonical[e] whether it is
  // their sum over the first weights[e] of them, up to a scalar.
  std::vector<int> projectiveBasis(std::vector<int> &weights, std::vector<char> &canonical) const {
    if (groups.size() != 1 || groups[0].level < 3 || !primes::isprimepow(groups[0].level))
      return {};
    const Group &g = groups[0];
    // Its cost is a few passes over the pool's cells: pools beyond 2^24
    // cells go without.
    if (static_cast<double>(g.eligible.size()) * N > static_cast<double>(1 << 24))
      return {};
    GF gf;
    try {
      galoisfield::GF_getfield(g.level, gf);
    } catch (const Cancelled &) {
      throw;
    } catch (const std::exception &) {
      return {}; // a field the catalogue lacks: no basis held
    }
    const auto add = [&gf](int a, int b) { return gf.addition(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b)); };
    const auto times = [&gf](int a, int b) { return gf.multiplication(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b)); };
    const auto minus = [&gf](int a) { return gf.negatives[static_cast<std::size_t>(a)]; };
    // Scales x so that its first nonzero entry is 1; the entry's place, or
    // -1 for x = 0.
    const auto normalize = [&](std::vector<int> &x) {
      const auto lead = std::find_if(x.begin(), x.end(), [](int v) { return v != 0; });
      if (lead == x.end())
        return -1;
      const int scale = gf.reciprocals[static_cast<std::size_t>(*lead)];
      for (int &v : x)
        v = times(v, scale);
      return static_cast<int>(lead - x.begin());
    };
    std::set<std::vector<int>> points;
    std::vector<std::vector<int>> reduced; // echelon rows, with their leads
    std::vector<int> leads, found;
    std::vector<std::vector<int>> combination; // reduced[b] as a combination of the basis columns
    std::vector<std::vector<int>> coordinates(entries.size());
    for (int e : g.eligible) {
      const Entry &E = entries[static_cast<std::size_t>(e)];
      if (poolLevels[static_cast<std::size_t>(E.source)] != g.level)
        return {};
      // The column less its first symbol: a translation of the symbols.
      std::vector<int> x(E.values.size());
      for (std::size_t r = 0; r < x.size(); ++r)
        x[r] = add(E.values[r], minus(E.values[0]));
      if (normalize(x) < 0 || !points.insert(x).second)
        return {};
      // x = sum of c_b reduced[b] + the rest.
      std::vector<int> through(reduced.size() + 1, 0);
      for (std::size_t b = 0; b < reduced.size(); ++b) {
        const int c = x[static_cast<std::size_t>(leads[b])];
        through[b] = c;
        if (c != 0)
          for (std::size_t r = 0; r < x.size(); ++r)
            x[r] = add(x[r], minus(times(c, reduced[b][r])));
      }
      std::vector<int> &at = coordinates[static_cast<std::size_t>(e)];
      at.assign(reduced.size() + 1, 0);
      for (std::size_t b = 0; b < reduced.size(); ++b)
        for (std::size_t j = 0; j < combination[b].size(); ++j)
          at[j] = add(at[j], times(through[b], combination[b][j]));
      const std::size_t lead = static_cast<std::size_t>(std::find_if(x.begin(), x.end(), [](int v) { return v != 0; }) - x.begin());
      if (lead < x.size()) {
        // The column is basis column j; reduced[j] = s (b_j - sum c_b reduced[b]).
        const int scale = gf.reciprocals[static_cast<std::size_t>(x[lead])];
        for (int &v : x)
          v = times(v, scale);
        std::vector<int> row(reduced.size() + 1, 0);
        for (std::size_t j = 0; j + 1 < row.size(); ++j)
          row[j] = times(scale, minus(at[j]));
        row.back() = scale;
        at.assign(reduced.size() + 1, 0);
        at.back() = 1;
        reduced.push_back(x);
        leads.push_back(static_cast<int>(lead));
        combination.push_back(row);
        found.push_back(e);
      }
    }
    const std::size_t m = found.size();
    std::uint64_t cells = 1, projective = 0;
    for (std::size_t i = 0; i < m && cells <= static_cast<std::uint64_t>(N); ++i) {
      projective += cells;
      cells *= static_cast<std::uint64_t>(g.level);
    }
    if (cells > static_cast<std::uint64_t>(N) || N % cells != 0 || projective != g.eligible.size())
      return {};
    // Every combination of the basis columns' symbols equally often.
    std::map<std::vector<int>, int> combinations;
    for (int r = 0; r < N; ++r) {
      std::vector<int> symbols(m);
      for (std::size_t b = 0; b < m; ++b)
        symbols[b] = entries[static_cast<std::size_t>(found[b])].values[static_cast<std::size_t>(r)];
      ++combinations[symbols];
    }
    if (combinations.size() != cells)
      return {};
    weights.assign(entries.size(), 0);
    canonical.assign(entries.size(), 0);
    for (int e : g.eligible) {
      std::vector<int> &at = coordinates[static_cast<std::size_t>(e)];
      at.resize(m, 0);
      const int w = static_cast<int>(std::count_if(at.begin(), at.end(), [](int v) { return v != 0; }));
      weights[static_cast<std::size_t>(e)] = w;
      canonical[static_cast<std::size_t>(e)] =
          std::all_of(at.begin(), at.begin() + w, [&at](int v) { return v == at[0] && v != 0; });
    }
    return found;
  }

  // A regular pool's basis, held by every choice when it has at most k
  // columns.  A set of k >= m columns that spans less is no better than one
  // that spans: a column in the span of the others, traded for one outside
  // it, leaves only the words without it.  And GL(m, q) takes any basis of a
  // spanning set to this one, mapping the pool onto itself up to the
  // relabelling of symbols (Chen, Sun and Wu 1993 for two levels).
  void findForced() {
    if (!regular) {
      const std::vector<int> held = projectiveBasis(supportWeight, canonicalFirst);
      if (!held.empty() && held.size() <= groups[0].factors.size()) {
        groups[0].forced = held;
        leastWeightFirst = true;
      }
      return;
    }
    Group &g = groups[0];
    if (basis.size() > g.factors.size())
      return;
    g.forced = basis;
    // With the basis held, a permutation of its vectors maps the pool onto
    // itself: a design whose added columns have least weight w is one that
    // holds 1...10...0 of weight w (coordinates 2^w - 1).  The columns in
    // order of weight, then coordinates, so that this one comes first.
    std::stable_sort(g.eligible.begin(), g.eligible.end(), [this](int a, int b) {
      const int ca = coordinate[static_cast<std::size_t>(a)], cb = coordinate[static_cast<std::size_t>(b)];
      const int wa = __builtin_popcount(static_cast<unsigned>(ca)), wb = __builtin_popcount(static_cast<unsigned>(cb));
      return wa != wb ? wa < wb : ca < cb;
    });
    supportWeight.assign(entries.size(), 0);
    canonicalFirst.assign(entries.size(), 0);
    for (int e : g.eligible) {
      const unsigned c = static_cast<unsigned>(coordinate[static_cast<std::size_t>(e)]);
      supportWeight[static_cast<std::size_t>(e)] = __builtin_popcount(c);
      canonicalFirst[static_cast<std::size_t>(e)] = (c & (c + 1)) == 0; // 2^w - 1
    }
    leastWeightFirst = true;
  }

  // Regular pools: counts[j][v] holds the j-subsets of the set whose
  // coordinates sum to v; the words e adds are read off them.
  Words regularContribution(int e) {
    Words out(static_cast<std::size_t>(depth), 0);
    const std::size_t c = static_cast<std::size_t>(coordinate[static_cast<std::size_t>(e)]);
    for (int i = 0; i < depth; ++i)
      out[static_cast<std::size_t>(i)] = counts[static_cast<std::size_t>(first - 1 + i)][c] * N * N;
    spend(depth);
    return out;
  }

  void pushCounts(int e) {
    if (!regular)
      return;
    const std::size_t c = static_cast<std::size_t>(coordinate[static_cast<std::size_t>(e)]);
    const std::size_t size = counts[0].size();
    for (std::size_t j = counts.size() - 1; j >= 1; --j)
      for (std::size_t v = 0; v < size; ++v)
        counts[j][v ^ c] += counts[j - 1][v];
    spend(static_cast<std::int64_t>(size / 8));
  }

  void popCounts(int e) {
    if (!regular)
      return;
    const std::size_t c = static_cast<std::size_t>(coordinate[static_cast<std::size_t>(e)]);
    const std::size_t size = counts[0].size();
    for (std::size_t j = 1; j < counts.size(); ++j)
      for (std::size_t v = 0; v < size; ++v)
        counts[j][v ^ c] -= counts[j - 1][v];
  }

  Words adds(int e) { return regular ? regularContribution(e) : contribution(e, set); }

  int leading(const std::vector<std::uint64_t> &x) const {
    for (int w = W; w-- > 0;)
      if (x[static_cast<std::size_t>(w)])
        return w * 64 + 63 - __builtin_clzll(x[static_cast<std::size_t>(w)]);
    return -1;
  }

  // Puts e into the set as set[at].
  void putIn(std::size_t at, int e) {
    set.insert(set.begin() + static_cast<std::ptrdiff_t>(at), e);
    pushCounts(e);
    used[static_cast<std::size_t>(entries[static_cast<std::size_t>(e)].source)] = 1;
  }

  void push(int e) { putIn(set.size(), e); }

  // Takes set[at] out of the set.
  void takeOut(std::size_t at) {
    const int e = set[at];
    popCounts(e);
    used[static_cast<std::size_t>(entries[static_cast<std::size_t>(e)].source)] = 0;
    set.erase(set.begin() + static_cast<std::ptrdiff_t>(at));
  }

  // Takes set[at] out of the set: the pattern of the set less its words.
  Words without(std::size_t at, Words pattern) {
    const int e = set[at];
    takeOut(at);
    const Words out = adds(e);
    for (std::size_t w = 0; w < pattern.size(); ++w)
      pattern[w] -= out[w];
    return pattern;
  }

  void clearSet() {
    while (!set.empty())
      takeOut(set.size() - 1);
  }

  // The forced entries, then each place the entry adding the fewest words
  // (the first in the order given at a tie); kept when it beats the best.
  void greedy(const std::vector<std::vector<int>> &order, bool oddFirst) {
    Words words(static_cast<std::size_t>(depth), 0);
    for (std::size_t gi = 0; gi < groups.size(); ++gi) {
      const Group &g = groups[gi];
      std::size_t chosen = 0;
      for (int e : g.forced) {
        add(words, adds(e));
        push(e);
        ++chosen;
      }
      for (; chosen < g.factors.size(); ++chosen) {
        int pick = -1;
        Words pickWords;
        bool oddLeft = false;
        if (oddFirst)
          for (int e : order[gi])
            oddLeft = oddLeft || (!used[static_cast<std::size_t>(entries[static_cast<std::size_t>(e)].source)] && odd(e));
        for (int e : order[gi]) {
          if (used[static_cast<std::size_t>(entries[static_cast<std::size_t>(e)].source)])
            continue;
          if (oddLeft && !odd(e))
            continue;
          if (!feasibleAfter(e, set.size()))
            continue;
          Words w = words;
          add(w, adds(e));
          if (pick < 0 || less(w, pickWords)) {
            pick = e;
            pickWords = w;
          }
        }
        if (pick < 0)
          throw std::logic_error("Internal error: no column left for a factor at " + std::to_string(g.level) +
                                 " levels.");
        words = pickWords;
        push(pick);
      }
    }
    if (best.empty() || less(words, bestWords)) {
      best = set;
      bestWords = words;
    }
    clearSet();
  }

  // Greedy choices in the pool's order of the columns, and for a regular
  // pool once more taking columns of odd weight over the basis while any
  // is left (no three of them sum to 0: resolution IV while they last).
  void greedyStarts() {
    std::vector<std::vector<int>> order;
    for (const Group &g : groups) {
      std::vector<int> byPool = g.eligible;
      std::stable_sort(byPool.begin(), byPool.end(), [this](int a, int b) {
        return entries[static_cast<std::size_t>(a)].source < entries[static_cast<std::size_t>(b)].source;
      });
      order.push_back(byPool);
    }
    greedy(order, false);
    if (regular)
      greedy(order, true);
  }

  bool odd(int e) const {
    return (__builtin_popcount(static_cast<unsigned>(coordinate[static_cast<std::size_t>(e)])) & 1) != 0;
  }

  // Whether, with e taken for place `placed`, the places after it can still be served.
  bool feasibleAfter(int e, std::size_t placed) {
    if (groups.size() == 1)
      return true; // every column serves every place, and there are enough (firstMatching)
    used[static_cast<std::size_t>(entries[static_cast<std::size_t>(e)].source)] = 1;
    std::vector<int> places; // the group of each place after it
    std::size_t at = 0;
    for (std::size_t gi = 0; gi < groups.size(); ++gi)
      for (std::size_t i = 0; i < groups[gi].factors.size(); ++i)
        if (at++ > placed)
          places.push_back(static_cast<int>(gi));
    std::vector<int> owner(used.size(), -1);
    std::vector<char> seen;
    std::function<bool(int)> augment = [&](int p) {
      for (int x : groups[static_cast<std::size_t>(places[static_cast<std::size_t>(p)])].eligible) {
        const std::size_t j = static_cast<std::size_t>(entries[static_cast<std::size_t>(x)].source);
        if (used[j] || seen[j])
          continue;
        seen[j] = 1;
        if (owner[j] < 0 || augment(owner[j])) {
          owner[j] = p;
          return true;
        }
      }
      return false;
    };
    bool ok = true;
    for (std::size_t p = 0; p < places.size() && ok; ++p) {
      seen.assign(used.size(), 0);
      ok = augment(static_cast<int>(p));
    }
    used[static_cast<std::size_t>(entries[static_cast<std::size_t>(e)].source)] = 0;
    return ok;
  }

  // Single exchanges of a chosen entry for one of its group while they lower the pattern.
  void improve() {
    for (int e : best)
      push(e);
    for (bool better = true; better && !stopped;) {
      better = false;
      std::size_t at = 0;
      for (const Group &g : groups) {
        for (std::size_t i = 0; i < g.factors.size() && !better && !stopped; ++i, ++at) {
          if (i < g.forced.size())
            continue;
          const int old = set[at];
          const Words base = without(at, bestWords);
          int into = old;
          for (int e : g.eligible) {
            if (stopped)
              break;
            if (e == old || used[static_cast<std::size_t>(entries[static_cast<std::size_t>(e)].source)])
              continue;
            Words w = base;
            add(w, adds(e));
            if (less(w, bestWords)) {
              into = e;
              bestWords = w;
              better = true;
              break;
            }
          }
          putIn(at, into);
        }
        if (better)
          break;
      }
    }
    best = set;
    clearSet();
  }

  // Puts e in place of set[at]; current follows the pattern.
  void swapAt(std::size_t at, int e, Words &current) {
    const int old = set[at];
    takeOut(at);
    const Words out = adds(old), in = adds(e);
    for (std::size_t w = 0; w < current.size(); ++w)
      current[w] += in[w] - out[w];
    putIn(at, e);
  }

  // Tabu search over a regular pool (Glover 1989), for `units` of work: from
  // a start (the basis first), each step makes the exchange of an added
  // column for an unused one that leaves the least pattern, worse or not,
  // but for those the recent steps forbid unless it beats the walk's best:
  // a column taken out stays out for about 15 steps, one put in stays in
  // for about 7 (std::mt19937 seeded 1 adds 0 to 2 and 0 to 1: the same
  // walk on every machine, for the same work).  The walk's best replaces the
  // best when it is lower.
  void tabu(std::int64_t units, std::vector<int> start) {
    work = 0;
    budget = units;
    stopped = false;
    const std::size_t fixed = groups[0].forced.size();
    if (start.size() > fixed && entries.size() > start.size()) {
      std::mt19937 random(1);
      Words current(static_cast<std::size_t>(depth), 0);
      for (int e : start) {
        add(current, adds(e));
        push(e);
      }
      Words walkWords = current;
      std::vector<std::int64_t> until(entries.size(), 0);
      const std::int64_t square = static_cast<std::int64_t>(N) * N;
      const std::int64_t freeCount = static_cast<std::int64_t>(set.size() - fixed);
      const std::int64_t outCount = static_cast<std::int64_t>(entries.size() - set.size());
      Words move(static_cast<std::size_t>(depth)), w(static_cast<std::size_t>(depth));
      for (std::int64_t iter = 1; !stopped; ++iter) {
        std::size_t at = 0;
        int into = -1;
        for (std::size_t p = fixed; p < set.size() && !stopped; ++p) {
          const int old = set[p];
          const Words base = without(p, current);
          const bool oldTabu = until[static_cast<std::size_t>(old)] > iter;
          std::int64_t tried = 0;
          for (int e : groups[0].eligible) {
            if (e == old || used[static_cast<std::size_t>(entries[static_cast<std::size_t>(e)].source)])
              continue;
            ++tried;
            const std::size_t c = static_cast<std::size_t>(coordinate[static_cast<std::size_t>(e)]);
            for (int j = 0; j < depth; ++j)
              w[static_cast<std::size_t>(j)] = base[static_cast<std::size_t>(j)] + counts[static_cast<std::size_t>(first - 1 + j)][c] * square;
            const bool forbidden = oldTabu || until[static_cast<std::size_t>(e)] > iter;
            if (forbidden && !less(w, walkWords))
              continue;
            if (into < 0 || less(w, move)) {
              move = w;
              at = p;
              into = e;
            }
          }
          spend(tried * depth);
          putIn(p, old);
        }
        if (stopped || into < 0)
          break;
        const int old = set[at];
        swapAt(at, into, current);
        until[static_cast<std::size_t>(old)] = iter + std::min<std::int64_t>(outCount - 1, 15) + static_cast<std::int64_t>(random() % 3);
        until[static_cast<std::size_t>(into)] = iter + std::min<std::int64_t>(freeCount - 1, 7) + static_cast<std::int64_t>(random() % 2);
        if (less(current, walkWords)) {
          walkWords = current;
          start = set;
        }
      }
      clearSet();
      if (less(walkWords, bestWords)) {
        best = start;
        bestWords = walkWords;
      }
    }
    stopped = true;
  }

  // For k between m and 5 2^(m-4): the columns x + s of the doubled 2^(5-1)
  // (x among e1, e2, e3, e4, e1 + e2 + e3 + e4, s in the span of e5 ... em;
  // Chen and Cheng 2006), resolution IV, cut down to k columns; else empty.
  std::vector<int> doubledStart() {
    const int m = static_cast<int>(basis.size());
    if (m < 5 || groups[0].forced.size() != static_cast<std::size_t>(m) ||
        groups[0].factors.size() > std::size_t{5} << (m - 4))
      return {};
    std::vector<int> doubled;
    for (int s = 0; s < 1 << (m - 4); ++s)
      for (int x : {1, 2, 4, 8, 15})
        doubled.push_back(x | s << 4);
    return cutDown(doubled);
  }

  // For k at least m: the points of GF(2)^m of weight w or more, w the
  // largest that leaves k of them (with m = 7 and k = 29, the words of
  // weight 6 and 8 of the even-weight code of length 8), cut down to k
  // columns; else empty.
  std::vector<int> heavyStart() {
    const int m = static_cast<int>(basis.size());
    const std::size_t k = groups[0].factors.size();
    if (m < 5 || groups[0].forced.size() != static_cast<std::size_t>(m))
      return {};
    std::vector<int> heavy;
    for (int w = m; w >= 1 && heavy.size() < k; --w)
      for (int v = 1; v < 1 << m; ++v)
        if (__builtin_popcount(static_cast<unsigned>(v)) == w)
          heavy.push_back(v);
    return cutDown(heavy);
  }

  // The points (coordinates over GF(2)^m, spanning it), mapped onto the
  // basis held, then those whose removal lowers the pattern most taken out
  // down to k; empty when that takes more than a quarter of the budget.
  std::vector<int> cutDown(const std::vector<int> &points) {
    const Group &g = groups[0];
    const int m = static_cast<int>(basis.size());
    // A basis among them, first in order, mapped onto e1 ... em: psi(a) = sum a_b B_b, inverted.
    std::vector<int> B;
    std::vector<int> reduced;
    for (int v : points) {
      int x = v;
      for (int r : reduced)
        x = std::min(x, x ^ r);
      if (x) {
        reduced.push_back(x);
        B.push_back(v);
      }
    }
    std::vector<int> inverse(std::size_t{1} << m, 0), entryAt(std::size_t{1} << m, -1);
    for (int a = 0; a < 1 << m; ++a) {
      int v = 0;
      for (int b = 0; b < m; ++b)
        if (a >> b & 1)
          v ^= B[static_cast<std::size_t>(b)];
      inverse[static_cast<std::size_t>(v)] = a;
    }
    for (int e : g.eligible)
      entryAt[static_cast<std::size_t>(coordinate[static_cast<std::size_t>(e)])] = e;
    const std::int64_t saved = budget;
    budget = saved / 4;
    work = 0;
    stopped = false;
    Words current(static_cast<std::size_t>(depth), 0);
    for (int e : g.forced) {
      add(current, adds(e));
      push(e);
    }
    for (int v : points) {
      const int e = entryAt[static_cast<std::size_t>(inverse[static_cast<std::size_t>(v)])];
      if (!used[static_cast<std::size_t>(entries[static_cast<std::size_t>(e)].source)]) {
        add(current, adds(e));
        push(e);
      }
    }
    while (set.size() > g.factors.size() && !stopped) {
      std::size_t at = 0;
      Words lowest;
      for (std::size_t p = g.forced.size(); p < set.size(); ++p) {
        const int old = set[p];
        const Words w = without(p, current);
        if (lowest.empty() || less(w, lowest)) {
          lowest = w;
          at = p;
        }
        putIn(p, old);
      }
      takeOut(at);
      current = lowest;
    }
    std::vector<int> start = stopped ? std::vector<int>() : set;
    clearSet();
    budget = saved;
    stopped = true; // as the depth-first search left it
    return start;
  }

  // Whether a (partial) pattern may still lead to a set the search keeps.
  bool better(const Words &w) const { return acceptEqual ? !less(bestWords, w) : less(w, bestWords); }

  int weight(int e) const { return supportWeight[static_cast<std::size_t>(e)]; }

  // The depth-first search from group gi, place i within it.  At each place
  // the columns still open are tried in the order of the words they add
  // (fewest first); once tried, a column is closed for the places after it
  // in the same group (the sets with it are searched), and the first whose
  // words reach the best found ends the place (the others add as many).
  // In a regular pool the first added column is 1...10...0 of the least
  // weight w of the added columns, the others of weight w or more.
  void dfsGroup(std::size_t gi, std::size_t i, std::vector<char> &closed, int minWeight) {
    if (stopped)
      return;
    if (gi == groups.size()) {
      if (better(words)) {
        bestWords = words;
        best = set;
      }
      return;
    }
    const Group &g = groups[gi];
    if (i == 0 && !g.forced.empty()) {
      const Words saved = words;
      for (int e : g.forced) {
        add(words, adds(e));
        push(e);
      }
      if (better(words))
        dfsGroup(gi, g.forced.size(), closed, 0);
      for (std::size_t n = 0; n < g.forced.size(); ++n)
        takeOut(set.size() - 1);
      words = saved;
      return;
    }
    if (i == g.factors.size()) {
      std::vector<char> open(entries.size(), 0);
      dfsGroup(gi + 1, 0, open, 0);
      return;
    }
    const bool firstAdded = leastWeightFirst && i == g.forced.size();
    std::vector<std::pair<Words, int>> options;
    for (int e : g.eligible) {
      if (closed[static_cast<std::size_t>(e)] ||
          used[static_cast<std::size_t>(entries[static_cast<std::size_t>(e)].source)] ||
          std::find(g.forced.begin(), g.forced.end(), e) != g.forced.end())
        continue;
      if (firstAdded) {
        if (!canonicalFirst[static_cast<std::size_t>(e)])
          continue;
      } else if (leastWeightFirst && weight(e) < minWeight) {
        continue;
      }
      Words w = words;
      add(w, adds(e));
      if (stopped)
        return;
      if (better(w))
        options.emplace_back(std::move(w), e);
    }
    std::stable_sort(options.begin(), options.end(),
                     [](const std::pair<Words, int> &a, const std::pair<Words, int> &b) { return less(a.first, b.first); });
    const std::size_t left = g.factors.size() - i;
    std::vector<int> shut;
    for (std::size_t x = 0; x < options.size() && (firstAdded || options.size() - x >= left) && !stopped; ++x) {
      if (!better(options[x].first))
        break;
      const int e = options[x].second;
      const Words saved = words;
      words = options[x].first;
      push(e);
      dfsGroup(gi, i + 1, closed, firstAdded ? weight(e) : minWeight);
      takeOut(set.size() - 1);
      words = saved;
      // The classes of the first added column (its weight) do not overlap.
      if (!firstAdded) {
        closed[static_cast<std::size_t>(e)] = 1;
        shut.push_back(e);
      }
    }
    for (int e : shut)
      closed[static_cast<std::size_t>(e)] = 0;
  }

  std::vector<int> poolLevels;
  int N, W, t, k = 0, depth = 0, first = 0;
  std::int64_t budget, work = 0;
  bool unsearched = false; // no word length affordable: the first columns, unsearched
  bool stopped = false;
  bool acceptEqual = false; // keep sets equal to the bound too
  WorkMeter meter{std::uint64_t{1} << 16};
  std::vector<Group> groups;
  std::vector<Entry> entries;
  std::vector<char> used;
  WordTable remembered, cells;
  std::vector<std::uint64_t> codes;
  int maxT = 0;
  std::vector<int> tuple;
  bool regular = false;
  // With a basis held, the first added column is the sum of the first w
  // basis columns, w the least weight of the added ones (canonicalFirst,
  // supportWeight: per entry).
  bool leastWeightFirst = false;
  std::vector<int> supportWeight;
  std::vector<char> canonicalFirst;
  std::vector<int> coordinate, basis;
  std::vector<std::vector<std::int64_t>> counts;
  std::vector<std::uint64_t> stack;
  std::vector<int> set, best;
  Words words, bestWords;
};

void checkPool(const MixedArray &pool, int t) {
  mixed::checkArray(pool);
  if (t < 1)
    throw std::invalid_argument("The strength must be at least 1.");
}

} // namespace

ColumnChoice leastAberration(const MixedArray &pool, const std::vector<int> &levels, int t,
                             const ColumnChoice *bound, bool orEqual, std::int64_t budget) {
  checkPool(pool, t);
  return ColumnSearch(pool, levels, t, budget).least(bound, orEqual);
}

ColumnChoice firstColumns(const MixedArray &pool, const std::vector<int> &levels, int t) {
  checkPool(pool, t);
  // The budget bounds the word lengths counted, as for a search.
  return ColumnSearch(pool, levels, t, kAberrationBudget).firstChoice();
}

MixedArray chosenDesign(const MixedArray &pool, const std::vector<int> &levels, const ColumnChoice &choice) {
  MixedArray out = mixed::selectColumns(pool, choice.columns);
  for (std::size_t j = 0; j < levels.size(); ++j)
    if (out.levels[j] != levels[j])
      out = mixed::collapseColumn(out, static_cast<int>(j), levels[j]);
  return out;
}

int regularRank(const MixedArray &pool, bool *full) {
  const std::uint64_t N = pool.A.getRows(), k = pool.A.getCols();
  if (N == 0 || k == 0 || std::any_of(pool.levels.begin(), pool.levels.end(), [](int s) { return s != 2; }))
    return -1;
  // Columns as bits, run 0 at 0.
  const std::size_t W = static_cast<std::size_t>((N + 63) / 64);
  std::set<std::vector<std::uint64_t>> distinct;
  std::vector<std::vector<std::uint64_t>> reduced, basis;
  for (std::uint64_t j = 0; j < k; ++j) {
    std::vector<std::uint64_t> x(W, 0);
    for (std::uint64_t r = 0; r < N; ++r)
      if (pool.A(r, j) != pool.A(0, j))
        x[r / 64] |= std::uint64_t{1} << (r % 64);
    distinct.insert(x);
    std::vector<std::uint64_t> y = x;
    for (const auto &b : reduced) {
      std::size_t lead = 0;
      for (std::size_t w = W; w-- > 0;)
        if (b[w]) {
          lead = w * 64 + 63 - static_cast<std::size_t>(__builtin_clzll(b[w]));
          break;
        }
      if (y[lead / 64] >> (lead % 64) & 1)
        for (std::size_t w = 0; w < W; ++w)
          y[w] ^= b[w];
    }
    if (std::any_of(y.begin(), y.end(), [](std::uint64_t v) { return v != 0; })) {
      reduced.push_back(y);
      basis.push_back(x);
    }
  }
  const std::size_t m = basis.size();
  if (m >= 31 || N % (std::uint64_t{1} << m) != 0)
    return -1;
  std::vector<std::uint64_t> cells(std::size_t{1} << m, 0);
  for (std::uint64_t r = 0; r < N; ++r) {
    std::size_t code = 0;
    for (std::size_t b = 0; b < m; ++b)
      code = code << 1 | static_cast<std::size_t>(basis[b][r / 64] >> (r % 64) & 1);
    ++cells[code];
  }
  if (std::any_of(cells.begin(), cells.end(), [&](std::uint64_t c) { return c != N >> m; }))
    return -1;
  if (full)
    *full = distinct.size() == (std::size_t{1} << m) - 1 && !distinct.count(std::vector<std::uint64_t>(W, 0));
  return static_cast<int>(m);
}

bool lessAberration(const ColumnChoice &a, const ColumnChoice &b) {
  const std::size_t n = std::min(a.words.size(), b.words.size());
  for (std::size_t i = 0; i < n; ++i) {
    const __int128 x = static_cast<__int128>(a.words[i]) * b.denominator;
    const __int128 y = static_cast<__int128>(b.words[i]) * a.denominator;
    if (x != y)
      return x < y;
  }
  // A length not counted is unknown, above any count.
  return a.words.size() > b.words.size();
}

std::string patternText(const ColumnChoice &choice) {
  std::string text;
  for (std::size_t i = 0; i < choice.words.size(); ++i) {
    char number[64];
    if (choice.words[i] % choice.denominator == 0)
      std::snprintf(number, sizeof number, "%lld", static_cast<long long>(choice.words[i] / choice.denominator));
    else
      std::snprintf(number, sizeof number, "%.6g",
                    static_cast<double>(choice.words[i]) / static_cast<double>(choice.denominator));
    text += (i ? ", A" : "A") + std::to_string(choice.first + static_cast<int>(i)) + " = " + number;
  }
  return text;
}

} // namespace select
} // namespace oalib
