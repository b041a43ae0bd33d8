#include "construct/linearsets.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "base/cancel.h"
#include "base/saturate.h"
#include "construct/tabulated.h"
#include "galois/primes.h"
#include "galois/catalogue.h"

namespace oalib {
namespace linearsets {

namespace {

// ---- stored data ------------------------------------------------------------

// Re-created by LinearSearch.SingerCosets in tests/cpp/test_linear_search.cpp.
const std::vector<SingerSet> singerTable = {
    // Zetterberg's (1962) [17, 9, 5] code: x^15 has order 17 in GF(2^8).
    {2, 4, 8, 17, {0}, "the 17 points x^(15j) of GF(2^8): Zetterberg's [17, 9, 5] code"},
    {2, 4, 10, 11, {0, 15, 30}, "three cosets of the order-11 subgroup of the Singer cycle of PG(9, 2): a [33, 23, 5] code"},
    {2, 4, 12, 65, {0}, "the 65 points x^(63j) of GF(2^12): Zetterberg's [65, 53, 5] code"},
    // The zeros x^(89j) of the cyclic code of length 23 make it the binary
    // Golay code (Golay 1949).
    {2, 6, 11, 23, {0}, "the 23 points x^(89j) of GF(2^11): the binary Golay [23, 12, 7] code (Golay 1949)"},
    {3, 4, 5, 11, {0}, "the 11 points x^(22j) of GF(3^5): the ternary Golay [11, 6, 5] code (Golay 1949)"},
    {3, 3, 6, 7, {0, 1, 9, 14, 22, 29, 39, 42},
     "eight cosets of the order-7 subgroup of the Singer cycle of PG(5, 3): a 56-cap (Hill 1973)"},
};

// Re-created by LinearSearch.Greedy in tests/cpp/test_linear_search.cpp.
// The searches of the tabulated column sets (construct/tabulated.h), in the
// table's order: q, t, m, seed, restarts.
const std::vector<SearchedSet> searchTable = {
    {2, 4, 6, 1, 200},
    {2, 4, 7, 1, 200},
    {2, 4, 9, 1, 200},
    {2, 4, 11, 1, 3000},
    {2, 4, 13, 1, 20},
    {2, 6, 9, 1, 2000},
    {2, 6, 10, 1, 1000},
    {2, 7, 10, 1, 1000},
    {2, 7, 11, 1, 300},
    {3, 3, 5, 1, 200},
    {3, 3, 7, 1, 1000},
    {3, 3, 8, 1, 10},
    {3, 4, 6, 1, 5000},
    {3, 4, 7, 1, 500},
    {3, 5, 7, 1, 300},
    {4, 3, 5, 4, 20000},
    {4, 3, 6, 1, 300},
    {4, 4, 5, 1, 5000},
    {4, 4, 6, 1, 500},
    {4, 5, 6, 1, 300},
    {5, 3, 5, 1, 1000},
    {5, 3, 6, 1, 3},
    {5, 4, 5, 1, 500},
    {7, 3, 5, 1, 20},
    {7, 4, 5, 1, 10},
    {8, 3, 5, 1, 6},
    {8, 4, 5, 1, 4},
    {9, 3, 5, 1, 3},
};

// The tabulated column sets, listed once (a thread-safe static).
const std::vector<const tabulated::Table *> &searchedTables() {
  static const std::vector<const tabulated::Table *> sets = tabulated::ofKind(tabulated::Kind::independentColumns);
  return sets;
}

// ---- field arithmetic on vectors ---------------------------------------------

int add(const GF &gf, int a, int b) { return gf.addition(a, b); }
int mul(const GF &gf, int a, int b) { return gf.multiplication(a, b); }

std::vector<int> unit(int m, int i) {
  std::vector<int> e(static_cast<std::size_t>(m), 0);
  e[static_cast<std::size_t>(i)] = 1;
  return e;
}

std::vector<int> fromCode(int code, int q, int m) {
  std::vector<int> v(static_cast<std::size_t>(m));
  for (int i = 0; i < m; ++i) {
    v[static_cast<std::size_t>(i)] = code % q;
    code /= q;
  }
  return v;
}

// ---- the constructions ----------------------------------------------------------

// The normal rational curve (1, s, ..., s^(t-1)), s in GF(q), and
// (0, ..., 0, 1): q + 1 points of PG(t-1, q), any t independent by
// Vandermonde (Bush 1952); q even and t = 3 add the nucleus (0, 1, 0) of
// the conic (Bose 1947), a hyperoval.
std::vector<std::vector<int>> normalCurve(const GF &gf, int t) {
  std::vector<std::vector<int>> cols;
  for (int s = 0; s < gf.q; ++s) {
    std::vector<int> v(static_cast<std::size_t>(t));
    int power = 1;
    for (int i = 0; i < t; ++i) {
      v[static_cast<std::size_t>(i)] = power;
      power = mul(gf, power, s);
    }
    cols.push_back(v);
  }
  cols.push_back(unit(t, t - 1));
  if (gf.p == 2 && t == 3)
    cols.push_back(unit(3, 1));
  return cols;
}

// e_1, ..., e_t and -(e_1 + ... + e_t): the single-word fraction of
// resolution t + 1.
std::vector<std::vector<int>> singleWord(const GF &gf, int t) {
  std::vector<std::vector<int>> cols;
  for (int i = 0; i < t; ++i)
    cols.push_back(unit(t, i));
  cols.push_back(std::vector<int>(static_cast<std::size_t>(t), gf.negatives[1]));
  return cols;
}

// The 2^(m-1) vectors with first coordinate 1, off the hyperplane x_0 = 0:
// no three sum to zero.
std::vector<std::vector<int>> offHyperplane(int m) {
  std::vector<std::vector<int>> cols;
  WorkMeter meter;
  for (std::int64_t w = 0; w < (std::int64_t{1} << (m - 1)); ++w) {
    meter.add(static_cast<std::uint64_t>(m));
    cols.push_back(fromCode(static_cast<int>(2 * w + 1), 2, m));
  }
  return cols;
}

// The elliptic quadric x0 x1 + f(x2, x3) = 0 of PG(3, q), f = x2^2 + b x2 x3
// + c x3^2 irreducible over GF(q) (the first such (b, c)): its q^2 + 1
// points, no three collinear (Bose 1947; Qvist 1952).
std::vector<std::vector<int>> ellipticQuadric(const GF &gf) {
  const int q = gf.q;
  int b = 0, c = 0;
  bool found = false;
  for (int bb = 0; bb < q && !found; ++bb)
    for (int cc = 1; cc < q && !found; ++cc) {
      bool root = false;
      for (int z = 0; z < q && !root; ++z)
        root = add(gf, add(gf, mul(gf, z, z), mul(gf, bb, z)), cc) == 0;
      if (!root) {
        b = bb;
        c = cc;
        found = true;
      }
    }
  std::vector<std::vector<int>> cols;
  for (int y2 = 0; y2 < q; ++y2)
    for (int y3 = 0; y3 < q; ++y3) {
      const int f = add(gf, add(gf, mul(gf, y2, y2), mul(gf, b, mul(gf, y2, y3))), mul(gf, c, mul(gf, y3, y3)));
      cols.push_back({1, gf.negatives[f], y2, y3});
    }
  cols.push_back(unit(4, 1));
  return cols;
}

// Polynomials over GF(p) of degree below m, reduced by the catalogue's
// x^m = sum a_k x^k.
std::vector<int> mulmod(const std::vector<int> &a, const std::vector<int> &b, const int *xtn, int p) {
  const std::size_t m = a.size();
  // Sums of at most 2m products below p^2 each stay far inside an int; one
  // reduction per coefficient.
  std::vector<int> w(2 * m - 1, 0);
  for (std::size_t i = 0; i < m; ++i)
    for (std::size_t j = 0; j < m; ++j)
      w[i + j] += a[i] * b[j];
  for (std::size_t d = 2 * m - 2; d >= m; --d) {
    const int top = w[d] % p;
    for (std::size_t k = 0; k < m; ++k)
      w[d - m + k] += top * xtn[k];
  }
  w.resize(m);
  for (int &c : w)
    c %= p;
  return w;
}

const GFCatalogueEntry *catalogueEntry(int p, int m) {
  for (const GFCatalogueEntry &e : GF_catalogue)
    if (e.p == p && e.n == m)
      return &e;
  throw std::invalid_argument("GF(" + std::to_string(p) + "^" + std::to_string(m) + ") is not catalogued.");
}

// x^e by squaring.
std::vector<int> power(int e, const int *xtn, int p, int m) {
  std::vector<int> result(static_cast<std::size_t>(m), 0), base(static_cast<std::size_t>(m), 0);
  result[0] = 1;
  base[m > 1 ? 1 : 0] = 1;
  for (; e > 0; e >>= 1) {
    if (e & 1)
      result = mulmod(result, base, xtn, p);
    base = mulmod(base, base, xtn, p);
  }
  return result;
}

std::vector<std::vector<int>> orbitColumns(const SingerSet &set) {
  const GFCatalogueEntry *entry = catalogueEntry(set.q, set.m);
  const int step = static_cast<int>((ipowSaturated(set.q, set.m) - 1) / set.order);
  const std::vector<int> generator = power(step, entry->values, set.q, set.m);
  std::vector<std::vector<int>> cols;
  for (int c : set.cosets) {
    std::vector<int> v = power(c, entry->values, set.q, set.m);
    for (int j = 0; j < set.order; ++j) {
      cols.push_back(v);
      v = mulmod(v, generator, entry->values, set.q);
    }
  }
  return cols;
}

// The columns of every Singer set, listed once (a thread-safe static).
const std::vector<std::vector<int>> &singerColumns(std::size_t index) {
  static const std::vector<std::vector<std::vector<int>>> all = [] {
    std::vector<std::vector<std::vector<int>>> sets;
    for (const SingerSet &set : singerTable)
      sets.push_back(orbitColumns(set));
    return sets;
  }();
  return all[index];
}

// (1, h) for every h of the set and (1, 0, ..., 0): the code extended by an
// overall parity check.  Over GF(2) strength s even becomes s + 1 (no odd
// number of the new vectors sums to zero); over GF(3) the ternary Golay
// code becomes the extended [12, 6, 6] code.
std::vector<std::vector<int>> extended(const std::vector<std::vector<int>> &base, int m) {
  std::vector<std::vector<int>> cols;
  for (const std::vector<int> &h : base) {
    std::vector<int> v(1, 1);
    v.insert(v.end(), h.begin(), h.end());
    cols.push_back(v);
  }
  cols.push_back(unit(m + 1, 0));
  return cols;
}

// ---- choosing ------------------------------------------------------------------

enum class Kind { none, curve, word, hyperplane, quadric, singer, searched };

// A native set (one construction or stored set), then `pad1` more base
// factors, then (extend) the parity extension, then `pad2` more base factors.
struct Recipe {
  Kind kind = Kind::none;
  int strength = 0;
  int m = 0;
  std::size_t index = 0;
  int pad1 = 0;
  bool extend = false;
  int pad2 = 0;
  std::int64_t columns = 0;
};

bool served(int q) {
  int p, n, isit;
  primes::primepow(q, &p, &n, &isit);
  if (!isit || q < 2)
    return false;
  if (n == 1)
    return true;
  return std::any_of(std::begin(GF_catalogue), std::end(GF_catalogue),
                     [p, n](const GFCatalogueEntry &e) { return e.p == p && e.n == n; });
}

void consider(Recipe &best, const Recipe &r) {
  if (r.columns > best.columns)
    best = r;
}

// The best single construction or stored set of strength t or more at (q, m).
Recipe nativeAt(int q, int t, int m) {
  Recipe best;
  if (m >= t) {
    Recipe r;
    r.strength = m;
    r.m = m;
    r.kind = Kind::word;
    r.columns = m + 1;
    consider(best, r);
    if (m <= q) {
      r.kind = Kind::curve;
      r.columns = std::int64_t{q} + 1 + ((q % 2 == 0 && m == 3) ? 1 : 0);
      consider(best, r);
    }
  }
  if (t <= 3 && q == 2 && m >= 3) {
    Recipe r;
    r.kind = Kind::hyperplane;
    r.strength = 3;
    r.m = m;
    r.columns = ipowSaturated(2, m - 1);
    consider(best, r);
  }
  if (t <= 3 && q >= 3 && m == 4) {
    Recipe r;
    r.kind = Kind::quadric;
    r.strength = 3;
    r.m = 4;
    r.columns = std::int64_t{q} * q + 1;
    consider(best, r);
  }
  for (std::size_t i = 0; i < singerTable.size(); ++i) {
    const SingerSet &s = singerTable[i];
    if (s.q == q && s.m == m && s.t >= t) {
      Recipe r;
      r.kind = Kind::singer;
      r.strength = s.t;
      r.m = m;
      r.index = i;
      r.columns = std::int64_t{s.order} * static_cast<std::int64_t>(s.cosets.size());
      consider(best, r);
    }
  }
  const std::vector<const tabulated::Table *> &tables = searchedTables();
  for (std::size_t i = 0; i < tables.size(); ++i) {
    const tabulated::Table &s = *tables[i];
    if (s.levels == q && s.rows == m && s.strength >= t) {
      Recipe r;
      r.kind = Kind::searched;
      r.strength = s.strength;
      r.m = m;
      r.index = i;
      r.columns = s.cols;
      consider(best, r);
    }
  }
  return best;
}

// The best native set of strength t or more in at most m factors, padded to m.
Recipe nativePadded(int q, int t, int m) {
  Recipe best;
  for (int mm = t; mm <= m; ++mm) {
    Recipe r = nativeAt(q, t, mm);
    r.pad1 = m - mm;
    r.columns += m - mm;
    consider(best, r);
  }
  return best;
}

// Whether the parity extension raises strength s - 1 to s at q levels.
bool extends(int q, int s) { return (q == 2 && s % 2 == 1 && s >= 5) || (q == 3 && s == 5); }

Recipe choose(int q, int t, int m) {
  Recipe best;
  if (t < 3 || m < t || m > kMostFactors || !served(q) || ipowSaturated(q, m) > INT_MAX)
    return best;
  for (int mm = t; mm <= m; ++mm) {
    Recipe here = nativeAt(q, t, mm);
    for (int s = t; s <= mm; ++s)
      if (extends(q, s)) {
        Recipe base = nativePadded(q, s - 1, mm - 1);
        // Over GF(3) only the ternary Golay code extends to strength 5.
        if (base.columns == 0 || (q == 3 && base.kind != Kind::singer) || (q == 3 && base.pad1 != 0))
          continue;
        base.extend = true;
        base.strength = s;
        base.columns += 1;
        consider(here, base);
      }
    if (best.columns > 0) {
      Recipe padded = best;
      padded.pad2 += 1;
      padded.columns += 1;
      consider(here, padded);
    }
    best = here;
  }
  return best;
}

std::string nativeSource(const Recipe &r, int q) {
  switch (r.kind) {
  case Kind::curve:
    return q % 2 == 0 && r.m == 3 ? "hyperoval of PG(2, q): the conic and its nucleus (Bose 1947)"
                                  : "normal rational curve of PG(" + std::to_string(r.m - 1) + ", q) (Bush 1952)";
  case Kind::word:
    return "single-word fraction of resolution " + std::to_string(r.m + 1);
  case Kind::hyperplane:
    return "the points off a hyperplane of PG(" + std::to_string(r.m - 1) + ", 2): the even fraction of resolution IV";
  case Kind::quadric:
    return "elliptic quadric of PG(3, q) (Bose 1947; Qvist 1952)";
  case Kind::singer:
    return singerTable[r.index].source;
  case Kind::searched:
    return std::to_string(searchedTables()[r.index]->cols) +
           " points of PG(" + std::to_string(r.m - 1) + ", " + std::to_string(q) + ") from a seeded search";
  case Kind::none:
    break;
  }
  return "";
}

std::string sourceOf(const Recipe &r, int q) {
  std::string text = nativeSource(r, q);
  if (r.pad1 > 0)
    text += ", with " + std::to_string(r.pad1) + " more base factor" + (r.pad1 == 1 ? "" : "s");
  if (r.extend)
    text += ", extended by a parity check";
  if (r.pad2 > 0)
    text += ", with " + std::to_string(r.pad2) + " more base factor" + (r.pad2 == 1 ? "" : "s");
  return text;
}

// Vectors of m0 coordinates with `pad` zero coordinates appended, then the
// unit vectors of the new coordinates.
void pad(std::vector<std::vector<int>> &cols, int m0, int more) {
  for (std::vector<int> &v : cols)
    v.resize(static_cast<std::size_t>(m0 + more), 0);
  for (int i = 0; i < more; ++i)
    cols.push_back(unit(m0 + more, m0 + i));
}

} // namespace

const std::vector<SingerSet> &singerSets() { return singerTable; }
const std::vector<SearchedSet> &searchedSets() { return searchTable; }

std::vector<int> singerPowers(int p, int m) {
  const GFCatalogueEntry *entry = catalogueEntry(p, m);
  const int total = static_cast<int>(ipowSaturated(p, m)) - 1;
  std::vector<int> coef(static_cast<std::size_t>(m), 0), powers;
  coef[0] = 1;
  for (int e = 0; e < total; ++e) {
    int code = 0;
    for (int i = m - 1; i >= 0; --i)
      code = code * p + coef[static_cast<std::size_t>(i)];
    powers.push_back(code);
    // times x: shift up, then x^m = sum a_k x^k.
    const int top = coef[static_cast<std::size_t>(m - 1)];
    for (int i = m - 1; i > 0; --i)
      coef[static_cast<std::size_t>(i)] = coef[static_cast<std::size_t>(i - 1)];
    coef[0] = 0;
    for (int i = 0; i < m; ++i)
      coef[static_cast<std::size_t>(i)] = (coef[static_cast<std::size_t>(i)] + top * entry->values[i]) % p;
  }
  return powers;
}

Choice best(int q, int t, int m) {
  const Recipe r = choose(q, t, m);
  Choice c;
  if (r.columns == 0)
    return c;
  c.columns = r.columns;
  c.strength = r.strength;
  c.source = sourceOf(r, q);
  return c;
}

std::vector<std::vector<int>> columns(const GF &gf, int t, int m) {
  const Recipe r = choose(gf.q, t, m);
  if (r.columns == 0)
    throw std::invalid_argument("No column set of strength " + std::to_string(t) + " is known at " +
                                std::to_string(gf.q) + " levels in " + std::to_string(gf.q) + "^" +
                                std::to_string(m) + " runs.");
  std::vector<std::vector<int>> cols;
  switch (r.kind) {
  case Kind::curve: cols = normalCurve(gf, r.m); break;
  case Kind::word: cols = singleWord(gf, r.m); break;
  case Kind::hyperplane: cols = offHyperplane(r.m); break;
  case Kind::quadric: cols = ellipticQuadric(gf); break;
  case Kind::singer: cols = singerColumns(r.index); break;
  case Kind::searched:
    {
      const tabulated::Table &t = *searchedTables()[r.index];
      for (int j = 0; j < t.cols; ++j) {
        std::vector<int> v(static_cast<std::size_t>(t.rows));
        for (int i = 0; i < t.rows; ++i)
          v[static_cast<std::size_t>(i)] = t.entries[i * t.cols + j];
        cols.push_back(v);
      }
    }
    break;
  case Kind::none: break;
  }
  int dims = r.m;
  pad(cols, dims, r.pad1);
  dims += r.pad1;
  if (r.extend) {
    cols = extended(cols, dims);
    ++dims;
  }
  pad(cols, dims, r.pad2);
  return cols;
}

} // namespace linearsets
} // namespace oalib
