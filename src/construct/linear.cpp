#include "construct/linear.h"

#include <climits>
#include <stdexcept>

#include "base/cancel.h"
#include "base/saturate.h"
#include "construct/linearsets.h"
#include "galois/primes.h"

namespace oalib {
namespace oaconstruct {

namespace {

bool shapeValid(int tm) {
  const int t = linearStrength(tm), m = linearFactors(tm);
  return tm > 0 && t >= 3 && t <= m && m <= linearsets::kMostFactors;
}

std::string shapeRefusal(int tm) {
  return "The linear design needs tm = 100 t + m with 3 <= t <= m <= 26; had tm = " + std::to_string(tm) + ".";
}

// Solves B G' = G over gf for the first m independent columns B of G (in
// order), so that those columns become the unit vectors; returns the order
// of the columns: the base ones first, then the others.
std::vector<std::vector<int>> toStandardBasis(const GF &gf, std::vector<std::vector<int>> cols, int m) {
  const std::size_t k = cols.size();
  // Row-reduce the m x k matrix [cols] in place; pivots in column order.
  std::vector<std::vector<int>> M(static_cast<std::size_t>(m), std::vector<int>(k));
  for (std::size_t j = 0; j < k; ++j)
    for (int i = 0; i < m; ++i)
      M[static_cast<std::size_t>(i)][j] = cols[j][static_cast<std::size_t>(i)];
  std::vector<std::size_t> pivots;
  int row = 0;
  for (std::size_t j = 0; j < k && row < m; ++j) {
    int found = -1;
    for (int i = row; i < m && found < 0; ++i)
      if (M[static_cast<std::size_t>(i)][j] != 0)
        found = i;
    if (found < 0)
      continue;
    std::swap(M[static_cast<std::size_t>(found)], M[static_cast<std::size_t>(row)]);
    std::vector<int> &pr = M[static_cast<std::size_t>(row)];
    const int inv = gf.reciprocals[pr[j]];
    for (int &a : pr)
      a = gf.multiplication(a, inv);
    for (int i = 0; i < m; ++i) {
      if (i == row || M[static_cast<std::size_t>(i)][j] == 0)
        continue;
      std::vector<int> &r = M[static_cast<std::size_t>(i)];
      const int f = gf.negatives[r[j]];
      for (std::size_t c = 0; c < k; ++c)
        r[c] = gf.addition(r[c], gf.multiplication(f, pr[c]));
    }
    pivots.push_back(j);
    ++row;
  }
  if (row < m)
    throw std::logic_error("A stored column set does not span GF(q)^m.");
  std::vector<char> isPivot(k, 0);
  for (std::size_t j : pivots)
    isPivot[j] = 1;
  std::vector<std::vector<int>> out;
  for (std::size_t j : pivots) {
    std::vector<int> v(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i)
      v[static_cast<std::size_t>(i)] = M[static_cast<std::size_t>(i)][j];
    out.push_back(v);
  }
  for (std::size_t j = 0; j < k; ++j) {
    if (isPivot[j])
      continue;
    std::vector<int> v(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i)
      v[static_cast<std::size_t>(i)] = M[static_cast<std::size_t>(i)][j];
    int lead = 0;
    for (int i = 0; i < m && lead == 0; ++i)
      lead = v[static_cast<std::size_t>(i)];
    const int inv = gf.reciprocals[lead];
    for (int &a : v)
      a = gf.multiplication(a, inv);
    out.push_back(v);
  }
  return out;
}

// The additions of the fill, each on its own representation of GF(q)'s
// codes: pack turns a code into it, add adds two packed elements, code
// turns a packed element back.  All but the table are free of lookups, so
// the compiler vectorizes the rows.

// Characteristic 2: codes add as bit strings.
template <class L> struct XorOps {
  using Lane = L;
  Lane pack(int c) const { return static_cast<Lane>(c); }
  Lane add(Lane a, Lane b) const { return static_cast<Lane>(a ^ b); }
  Lane code(Lane v) const { return v; }
};

// A prime field: one reduction of the sum.
template <class L> struct PrimeOps {
  using Lane = L;
  Lane q;
  Lane pack(int c) const { return static_cast<Lane>(c); }
  Lane add(Lane a, Lane b) const {
    const Lane s = static_cast<Lane>(a + b);
    return static_cast<Lane>(s >= q ? s - q : s);
  }
  Lane code(Lane v) const { return v; }
};

// GF(P^N), P odd, with each base-P digit of a code in a field of B bits
// (2^(B-1) >= P): the digits add as one integer, with no carry between
// fields, and one masked subtraction per field reduces them modulo P.
template <int P, int N> struct PackedOps {
  using Lane = std::uint16_t;
  static constexpr int B = P == 3 ? 3 : 4;
  static_assert(B * N <= 15, "the digits fill at most 15 bits");
  static constexpr std::uint32_t field = (1u << B) - 1;
  static constexpr std::uint32_t spread(std::uint32_t perField) {
    std::uint32_t v = 0;
    for (int d = 0; d < N; ++d)
      v |= perField << (d * B);
    return v;
  }
  static constexpr std::uint32_t K = spread((1u << (B - 1)) - P);
  static constexpr std::uint32_t H = spread(1u << (B - 1));
  Lane pack(int c) const {
    std::uint32_t v = 0;
    for (int d = 0; d < N; ++d, c /= P)
      v |= static_cast<std::uint32_t>(c % P) << (d * B);
    return static_cast<Lane>(v);
  }
  Lane add(Lane a, Lane b) const {
    const Lane sum = static_cast<Lane>(a + b);
    const Lane over = static_cast<Lane>(((sum + K) & H) >> (B - 1));
    return static_cast<Lane>(sum - over * P);
  }
  Lane code(Lane v) const {
    Lane value = 0, weight = 1;
    for (int d = 0; d < N; ++d, weight = static_cast<Lane>(weight * P))
      value = static_cast<Lane>(value + ((v >> (d * B)) & field) * weight);
    return value;
  }
};

// Any other field: the addition table.
struct TableOps {
  using Lane = std::uint32_t;
  const int *table;
  std::uint32_t q;
  Lane pack(int c) const { return static_cast<Lane>(c); }
  Lane add(Lane a, Lane b) const { return static_cast<Lane>(table[a * q + b]); }
  Lane code(Lane v) const { return v; }
};

// Run r = (prefix, s): the prefix digits are the m - b slowest factors, s
// the b fastest.  The tile T holds, for each of the q^b values of s, the
// sum over the fast factors (packed), small enough to stay in the first
// cache level; sums[d] holds the sum over the prefix digits 0 ... d, kept
// up to date as the prefix counts up.  Every row is then written once, as
// codes, from two rows in cache.
template <class Ops>
void fill(const Ops &ops, const GF &gf, const std::vector<std::vector<int>> &G, matrix<int> &A, int m, int ncol) {
  const int q = gf.q;
  const std::size_t width = static_cast<std::size_t>(ncol);
  // times[i][x][j]: x times the coefficient of factor i in column j, packed.
  using Lane = typename Ops::Lane;
  std::vector<Lane> times(static_cast<std::size_t>(m) * q * width);
  auto timesRow = [&](int i, int x) { return times.data() + (static_cast<std::size_t>(i) * q + x) * width; };
  for (int i = 0; i < m; ++i)
    for (int x = 0; x < q; ++x)
      for (int j = 0; j < ncol; ++j)
        timesRow(i, x)[j] = ops.pack(gf.multiplication(x, G[static_cast<std::size_t>(i)][j]));
  int b = 1;
  std::size_t tileRows = static_cast<std::size_t>(q);
  while (b < m && tileRows * q * width <= 8192) {
    tileRows *= static_cast<std::size_t>(q);
    ++b;
  }
  std::vector<Lane> tile(tileRows * width, 0);
  for (std::size_t rows = 1, i = static_cast<std::size_t>(m); i-- > static_cast<std::size_t>(m - b); rows *= q)
    for (int x = 1; x < q; ++x) {
      const Lane *c = timesRow(static_cast<int>(i), x);
      for (std::size_t r = 0; r < rows; ++r) {
        const Lane *src = tile.data() + r * width;
        Lane *dst = tile.data() + (x * rows + r) * width;
        for (std::size_t j = 0; j < width; ++j)
          dst[j] = ops.add(src[j], c[j]);
      }
    }
  const int slow = m - b;
  std::vector<int> digit(static_cast<std::size_t>(slow), 0);
  std::vector<Lane> sums(static_cast<std::size_t>(slow + 1) * width, 0);
  auto sumRow = [&](int d) { return sums.data() + static_cast<std::size_t>(d + 1) * width; }; // d = -1: zero
  const std::uint64_t prefixes = A.getRows() / tileRows;
  WorkMeter meter;
  for (std::uint64_t prefix = 0; prefix < prefixes; ++prefix) {
    if (prefix > 0) {
      // Count up; digits from `top` on changed, their sums refreshed.
      int top = slow - 1;
      while (digit[static_cast<std::size_t>(top)] == q - 1)
        digit[static_cast<std::size_t>(top--)] = 0;
      ++digit[static_cast<std::size_t>(top)];
      for (int d = top; d < slow; ++d) {
        const Lane *below = sumRow(d - 1), *c = timesRow(d, digit[static_cast<std::size_t>(d)]);
        Lane *here = sumRow(d);
        for (std::size_t j = 0; j < width; ++j)
          here[j] = ops.add(below[j], c[j]);
      }
    }
    const Lane *__restrict S = sumRow(slow - 1);
    int *out = A.row(prefix * tileRows);
    meter.add(tileRows * width);
    for (std::size_t s = 0; s < tileRows; ++s) {
      const Lane *__restrict T = tile.data() + s * width;
      int *__restrict row = out + s * width;
      for (std::size_t j = 0; j < width; ++j)
        row[j] = static_cast<int>(ops.code(ops.add(S[j], T[j])));
    }
  }
}

} // namespace

std::int64_t linearRuns(int q, int tm) {
  if (!shapeValid(tm) || q < 2)
    return 0;
  return ipowSaturated(q, linearFactors(tm));
}

std::int64_t linearColumns(int q, int tm) {
  if (!shapeValid(tm))
    return 0;
  return linearsets::best(q, linearStrength(tm), linearFactors(tm)).columns;
}

int linearcheck(int q, int tm) {
  if (!shapeValid(tm))
    throw std::runtime_error(shapeRefusal(tm));
  galoisfield::GF_catalogued(q);
  if (linearColumns(q, tm) == 0)
    throw std::runtime_error("No linear array of strength " + std::to_string(linearStrength(tm)) + " is known at " +
                             std::to_string(q) + " levels in " + std::to_string(q) + "^" +
                             std::to_string(linearFactors(tm)) + " runs.");
  return 1;
}

std::vector<std::vector<int>> lineargenerators(const GF &gf, int tm, int ncol) {
  linearcheck(gf.q, tm);
  const int m = linearFactors(tm);
  std::vector<std::vector<int>> cols = toStandardBasis(gf, linearsets::columns(gf, linearStrength(tm), m), m);
  if (ncol > 1 && static_cast<std::size_t>(ncol) < cols.size())
    cols.resize(static_cast<std::size_t>(ncol));
  std::vector<std::vector<int>> G(static_cast<std::size_t>(m), std::vector<int>(cols.size()));
  for (std::size_t j = 0; j < cols.size(); ++j)
    for (int i = 0; i < m; ++i)
      G[static_cast<std::size_t>(i)][j] = cols[j][static_cast<std::size_t>(i)];
  return G;
}

std::vector<std::string> linearwords(const GF &gf, const std::vector<std::vector<int>> &G) {
  // log[c]: the e with x^e = c, x the element of code p (primitive in the
  // catalogue's fields).
  std::vector<int> log(static_cast<std::size_t>(gf.q), -1);
  if (gf.n > 1)
    for (int e = 0, c = 1; e < gf.q - 1; ++e, c = gf.multiplication(c, gf.p))
      log[static_cast<std::size_t>(c)] = e;
  const std::size_t k = G.empty() ? 0 : G[0].size();
  std::vector<std::string> words(k);
  for (std::size_t j = 0; j < k; ++j)
    for (std::size_t i = 0; i < G.size(); ++i) {
      const int c = G[i][j];
      if (c == 0)
        continue;
      words[j] += static_cast<char>('A' + i);
      if (c == 1)
        continue;
      if (gf.n == 1)
        words[j] += "^" + std::to_string(c);
      else
        words[j] += log[static_cast<std::size_t>(c)] == 1 ? std::string("^x")
                                                           : "^x" + std::to_string(log[static_cast<std::size_t>(c)]);
    }
  return words;
}

std::string linearsource(int q, int tm) {
  linearcheck(q, tm);
  return linearsets::best(q, linearStrength(tm), linearFactors(tm)).source;
}

int linear(GF &gf, int tm, matrix<int> &A, int ncol) {
  const std::vector<std::vector<int>> G = lineargenerators(gf, tm, ncol);
  const int m = linearFactors(tm);
  const int k = static_cast<int>(G[0].size());
  if (ncol > k)
    throw std::runtime_error("The linear array has at most " + std::to_string(k) + " columns.");
  const auto q = static_cast<std::uint32_t>(gf.q);
  // Sixteen-bit lanes where the codes fit: twice the elements per vector.
  if (gf.p == 2 && q <= 65536)
    fill(XorOps<std::uint16_t>{}, gf, G, A, m, ncol);
  else if (gf.p == 2)
    fill(XorOps<std::uint32_t>{}, gf, G, A, m, ncol);
  else if (gf.n == 1 && q <= 32768)
    fill(PrimeOps<std::uint16_t>{static_cast<std::uint16_t>(q)}, gf, G, A, m, ncol);
  else if (gf.n == 1)
    fill(PrimeOps<std::uint32_t>{q}, gf, G, A, m, ncol);
  else if (gf.p == 3 && gf.n == 2)
    fill(PackedOps<3, 2>{}, gf, G, A, m, ncol);
  else if (gf.p == 3 && gf.n == 3)
    fill(PackedOps<3, 3>{}, gf, G, A, m, ncol);
  else if (gf.p == 3 && gf.n == 4)
    fill(PackedOps<3, 4>{}, gf, G, A, m, ncol);
  else if (gf.p == 5 && gf.n == 2)
    fill(PackedOps<5, 2>{}, gf, G, A, m, ncol);
  else if (gf.p == 7 && gf.n == 2)
    fill(PackedOps<7, 2>{}, gf, G, A, m, ncol);
  else
    fill(TableOps{gf.addition.data(), q}, gf, G, A, m, ncol);
  return 1;
}

} // namespace oaconstruct
} // namespace oalib
