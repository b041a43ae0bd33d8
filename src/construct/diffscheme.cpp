/*
 * Builds difference schemes over GF(s), by reducing a multiplication table, reading a tabulated
 * one or forming a Kronecker sum, and develops them into strength-2 arrays. schemeKnown is the
 * gate that knownScheme and diffschemecheck both ask; knownScheme then returns the tabulated
 * scheme or builds GF(r) for the field one. diffscheme runs the check, fetches that scheme and
 * writes its translates straight into the caller's matrix, while developScheme is handed a scheme
 * and so verifies it first. Entries serve directly as indices into the field's addition table, so
 * they must be codes 0 ... s-1.
 */
#include "construct/diffscheme.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/cancel.h"
#include "construct/registry.h"
#include "construct/tabulated.h"
#include "galois/primes.h"

namespace oalib {
namespace oaconstruct {

namespace {

const tabulated::Table *tabulatedScheme(int r, int s) {
  return tabulated::find(tabulated::Kind::differenceScheme, r, r, s);
}

std::string schemeName(int r, int s) {
  return "D(" + std::to_string(r) + ", " + std::to_string(r) + ", " + std::to_string(s) + ")";
}

} // namespace

std::string tabulatedSchemePairs() {
  std::string text;
  for (const tabulated::Table *t : tabulated::ofKind(tabulated::Kind::differenceScheme))
    text += (text.empty() ? "(" : ", (") + std::to_string(t->rows) + ", " + std::to_string(t->levels) + ")";
  return text;
}

matrix<int> fieldScheme(const GF &big, int s) {
  // s < 2 is tested first, so the remainder is never taken by zero.
  if (s < 2 || big.q % s != 0)
    throw std::invalid_argument("A field scheme of GF(" + std::to_string(big.q) + ") needs s >= 2 dividing " +
                                std::to_string(big.q) + "; s = " + std::to_string(s) + " was asked for.");
  const std::uint64_t Q = static_cast<std::uint64_t>(big.q);
  matrix<int> D(Q, Q, uninitialized);
  // In row i, columns j and k differ by i(j - k), which runs over all of GF(Q) as i does; the
  // reduction respects addition, so each residue turns up Q/s times. With Q = 9 and s = 3, code 7
  // = 1 + 2*3 becomes 1, and each difference shows 3 times.
  for (std::uint64_t i = 0; i < Q; ++i) {
    const int *times = big.multiplication.row(i);
    int *row = D.row(i);
    for (std::uint64_t j = 0; j < Q; ++j)
      row[j] = times[j] % s;
  }
  return D;
}

matrix<int> searchedScheme(int r, int s) {
  if (const tabulated::Table *t = tabulatedScheme(r, s))
    return tabulated::toMatrix(*t);
  const std::vector<const tabulated::Table *> schemes = tabulated::ofKind(tabulated::Kind::differenceScheme);
  std::string names;
  for (std::size_t i = 0; i < schemes.size(); ++i)
    names += (i == 0 ? "" : i + 1 == schemes.size() ? " and " : ", ") + schemeName(schemes[i]->rows, schemes[i]->levels);
  throw std::invalid_argument("Only " + names + " are tabulated; " + schemeName(r, s) + " was asked for.");
}

matrix<int> kroneckerScheme(const matrix<int> &D1, const matrix<int> &D2, const GF &gf) {
  const std::uint64_t r1 = D1.getRows(), c1 = D1.getCols(), r2 = D2.getRows(), c2 = D2.getCols();
  if (r1 * r2 > INT_MAX || c1 * c2 > INT_MAX)
    throw std::invalid_argument("The Kronecker sum of the schemes would have more than 2147483647 rows or columns.");
  matrix<int> D(r1 * r2, c1 * c2, uninitialized);
  for (std::uint64_t i1 = 0; i1 < r1; ++i1)
    for (std::uint64_t i2 = 0; i2 < r2; ++i2) {
      int *row = D.row(i1 * r2 + i2);
      for (std::uint64_t j1 = 0; j1 < c1; ++j1) {
        // Fixing the D1 entry selects one row of the addition table, so the inner loop adds it to
        // a whole row of D2 by lookup. Neither scheme is checked here; both must hold codes of gf.
        const int *plus = gf.addition.row(static_cast<std::uint64_t>(D1(i1, j1)));
        for (std::uint64_t j2 = 0; j2 < c2; ++j2)
          row[j1 * c2 + j2] = plus[D2(i2, j2)];
      }
    }
  return D;
}

bool isDifferenceScheme(const matrix<int> &D, const GF &gf) {
  const std::uint64_t r = D.getRows(), c = D.getCols(), s = static_cast<std::uint64_t>(gf.q);
  // The range test precedes the counting because the entries index negatives and the addition
  // table there.
  for (std::uint64_t i = 0; i < r; ++i)
    for (std::uint64_t j = 0; j < c; ++j)
      if (D(i, j) < 0 || static_cast<std::uint64_t>(D(i, j)) >= s)
        return false;
  // A matrix without cells gets past the loop above, so s = 0 has to be caught before the
  // remainder divides by it.
  if (s == 0 || r % s != 0)
    return false;
  std::vector<std::uint64_t> counts(static_cast<std::size_t>(s));
  // Pairs with a < b suffice, since swapping two columns negates every difference and only
  // permutes the counts. For r = 6 and s = 3 each count must be 2; a single column has no pair to
  // fail.
  for (std::uint64_t a = 0; a < c; ++a)
    for (std::uint64_t b = a + 1; b < c; ++b) {
      std::fill(counts.begin(), counts.end(), 0);
      for (std::uint64_t i = 0; i < r; ++i)
        ++counts[static_cast<std::size_t>(gf.addition(D(i, a), gf.negatives[D(i, b)]))];
      for (std::uint64_t each : counts)
        if (each != r / s)
          return false;
    }
  return true;
}

matrix<int> developScheme(const matrix<int> &D, const GF &gf) {
  if (!isDifferenceScheme(D, gf))
    throw std::invalid_argument("The matrix is not a difference scheme over GF(" + std::to_string(gf.q) +
                                "): some two columns do not show every difference equally often.");
  const std::uint64_t r = D.getRows(), c = D.getCols(), s = static_cast<std::uint64_t>(gf.q);
  if (r * s > INT_MAX)
    throw std::invalid_argument("The developed scheme would have more than 2147483647 runs.");
  matrix<int> out(r * s, c, uninitialized);
  WorkMeter meter;
  for (std::uint64_t i = 0; i < r; ++i)
    for (std::uint64_t g = 0; g < s; ++g) {
      meter.add(c);
      // Row i becomes s consecutive runs: with s = 3, i = 2 and g = 1 fill run 7.
      int *row = out.row(i * s + g);
      const int *plus = gf.addition.row(g);
      for (std::uint64_t j = 0; j < c; ++j)
        row[j] = plus[D(i, j)];
    }
  return out;
}

bool schemeKnown(int r, int q) {
  if (q < 2 || r < q)
    return false;
  if (tabulatedScheme(r, q))
    return true;
  int p, n, isPower, rp, rn, rIsPower;
  primes::primepow(q, &p, &n, &isPower);
  primes::primepow(r, &rp, &rn, &rIsPower);
  // With r >= q, sharing the prime also means that q divides r, as fieldScheme requires. r = 8, q
  // = 4 passes when both fields exist, whereas r = 12, q = 4 can only come from the table, 12
  // being no prime power.
  return isPower && rIsPower && rp == p && registry::fieldExists(p, n) && registry::fieldExists(p, rn);
}

matrix<int> knownScheme(int r, const GF &gf) {
  if (!schemeKnown(r, gf.q))
    throw std::invalid_argument("No D(" + std::to_string(r) + ", " + std::to_string(r) + ", " +
                                std::to_string(gf.q) + ") is known here.");
  // The table is searched first, so GF(r) is built only for a pair it lacks.
  if (const tabulated::Table *t = tabulatedScheme(r, gf.q))
    return tabulated::toMatrix(*t);
  GF big;
  galoisfield::GF_getfield(r, big);
  return fieldScheme(big, gf.q);
}

int diffschemecheck(int q, int r) {
  if (!schemeKnown(r, q))
    throw std::runtime_error("The difference scheme design needs a D(r, r, q) known here: r and q powers of one "
                             "prime with q <= r and GF(r) catalogued, or (r, q) one of " +
                             tabulatedSchemePairs() + "; had r = " + std::to_string(r) + ", q = " + std::to_string(q) +
                             ".");
  return 1;
}

// Strength 2 of the block column: within block i the runs hold D(i, j) + g
// for every g of GF(q), so column j shows every symbol once per block; the
// r/q blocks of one residue i mod q (q divides r) show it r/q = rq/q^2 times.
// Two developed columns are balanced by the difference property.
int diffscheme(GF &gf, int r, matrix<int> &A, int ncol) {
  if (diffschemecheck(gf.q, r) != 1)
    return 0;
  // The known schemes need no check of their property (the tests count it),
  // which would cost r^3 steps; only the ncol columns asked for are developed.
  const matrix<int> D = knownScheme(r, gf);
  const std::uint64_t rows = D.getRows(), q = static_cast<std::uint64_t>(gf.q);
  const std::uint64_t schemeCols = std::min<std::uint64_t>(static_cast<std::uint64_t>(ncol), D.getCols());
  WorkMeter meter;
  for (std::uint64_t i = 0; i < rows; ++i) {
    const int *scheme = D.row(i);
    for (std::uint64_t g = 0; g < q; ++g) {
      meter.add(static_cast<std::uint64_t>(ncol));
      const int *plus = gf.addition.row(g);
      int *to = A.row(i * q + g);
      for (std::uint64_t j = 0; j < schemeCols; ++j)
        to[j] = plus[scheme[j]];
      // The block column is constant over the q runs of a block. For r = 6 and q = 3, blocks 1 and
      // 4 both write 1, giving that level 2*3 = 6 of the 18 runs.
      if (static_cast<std::uint64_t>(ncol) > schemeCols)
        to[schemeCols] = static_cast<int>(i % q);
    }
  }
  return 1;
}

} // namespace oaconstruct
} // namespace oalib
