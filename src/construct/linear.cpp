#include "construct/linear.h"

#include <climits>
#include <stdexcept>

#include "base/cancel.h"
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

// dst[j] = src[j] + c[j] for j < len: exclusive or in characteristic 2, a
// sum reduced once modulo a prime, else the addition table.
void addRow(const GF &gf, const int *src, const int *c, int *dst, int len) {
  if (gf.p == 2) {
    for (int j = 0; j < len; ++j)
      dst[j] = src[j] ^ c[j];
  } else if (gf.n == 1) {
    const int q = gf.q;
    for (int j = 0; j < len; ++j) {
      const int s = src[j] + c[j];
      dst[j] = s >= q ? s - q : s;
    }
  } else {
    const int q = gf.q;
    const int *table = gf.addition.data();
    for (int j = 0; j < len; ++j)
      dst[j] = table[src[j] * q + c[j]];
  }
}

} // namespace

std::int64_t linearRuns(int q, int tm) {
  if (!shapeValid(tm) || q < 2)
    return 0;
  return primes::ipowSaturated(q, linearFactors(tm));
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
  const int q = gf.q;
  const int k = static_cast<int>(G[0].size());
  if (ncol > k)
    throw std::runtime_error("The linear array has at most " + std::to_string(k) + " columns.");
  // times[x][j]: x times the coefficient of the factor in column j.
  std::vector<int> times(static_cast<std::size_t>(q) * static_cast<std::size_t>(ncol));
  int *row0 = A.row(0);
  for (int j = 0; j < ncol; ++j)
    row0[j] = 0;
  // Factor i (slowest first) steps every q^(m-1-i) runs: the runs of its
  // level x are those of level 0 plus x times its coefficients.  Working
  // from the fastest factor up, level 0's block is always complete.
  WorkMeter meter;
  std::uint64_t block = 1;
  for (int i = m - 1; i >= 0; --i) {
    for (int x = 0; x < q; ++x)
      for (int j = 0; j < ncol; ++j)
        times[static_cast<std::size_t>(x) * ncol + j] = gf.multiplication(x, G[static_cast<std::size_t>(i)][j]);
    for (int x = 1; x < q; ++x) {
      const int *c = times.data() + static_cast<std::size_t>(x) * ncol;
      for (std::uint64_t r = 0; r < block; ++r) {
        meter.add(static_cast<std::uint64_t>(ncol));
        addRow(gf, A.row(r), c, A.row(x * block + r), ncol);
      }
    }
    block *= static_cast<std::uint64_t>(q);
  }
  return 1;
}

} // namespace oaconstruct
} // namespace oalib
