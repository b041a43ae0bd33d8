/*
 * Builds difference schemes from a field's multiplication table, from stored tables or as the
 * Kronecker sum of two others, and develops a scheme into an orthogonal array. The builders return
 * plain matrices of element codes. developScheme has isDifferenceScheme test its matrix before it
 * uses the entries as table indices, whereas kroneckerScheme expects entries that are already
 * codes of gf.
 */
#include "mixed/diffscheme.h"

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace oalib {
namespace mixed {

namespace {

// The searched schemes, row by row (see searchedScheme).
const int scheme6[6][6] = {{0, 0, 0, 0, 0, 0}, {0, 0, 1, 1, 2, 2}, {0, 1, 0, 2, 1, 2},
                           {0, 1, 2, 0, 2, 1}, {0, 2, 1, 2, 0, 1}, {0, 2, 2, 1, 1, 0}};
const int scheme12[12][12] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2},
    {0, 0, 0, 1, 0, 2, 2, 2, 1, 1, 1, 2}, {0, 0, 1, 2, 2, 0, 1, 2, 0, 1, 2, 1},
    {0, 1, 0, 2, 2, 1, 2, 0, 2, 0, 1, 1}, {0, 1, 2, 0, 1, 2, 0, 2, 0, 2, 1, 1},
    {0, 1, 2, 1, 2, 0, 0, 1, 2, 1, 0, 2}, {0, 1, 2, 2, 0, 2, 1, 1, 1, 0, 2, 0},
    {0, 2, 1, 0, 2, 0, 2, 1, 1, 2, 1, 0}, {0, 2, 1, 1, 0, 2, 1, 0, 2, 2, 0, 1},
    {0, 2, 1, 2, 1, 1, 0, 2, 1, 0, 0, 2}, {0, 2, 2, 1, 1, 1, 2, 0, 0, 1, 2, 0}};

// The side R is deduced from the table, so one body serves both sizes; the matrix starts
// uninitialized and the loops write every entry.
template <std::size_t R> matrix<int> fromTable(const int (&table)[R][R]) {
  matrix<int> D(R, R, uninitialized);
  for (std::size_t i = 0; i < R; ++i)
    for (std::size_t j = 0; j < R; ++j)
      D(i, j) = table[i][j];
  return D;
}

} // namespace

matrix<int> fieldScheme(const GF &big, int s) {
  if (s < 2 || big.q % s != 0)
    throw std::invalid_argument("A field scheme of GF(" + std::to_string(big.q) + ") needs s >= 2 dividing " +
                                std::to_string(big.q) + "; s = " + std::to_string(s) + " was asked for.");
  const std::uint64_t Q = static_cast<std::uint64_t>(big.q);
  matrix<int> D(Q, Q, uninitialized);
  for (std::uint64_t i = 0; i < Q; ++i) {
    // The remainder keeps the fibres equal because s divides Q: for Q = 4 and s = 2 the codes 0,
    // 1, 2, 3 become 0, 1, 0, 1.
    const int *times = big.multiplication.row(i);
    int *row = D.row(i);
    for (std::uint64_t j = 0; j < Q; ++j)
      row[j] = times[j] % s;
  }
  return D;
}

matrix<int> searchedScheme(int r) {
  if (r == 6)
    return fromTable(scheme6);
  if (r == 12)
    return fromTable(scheme12);
  throw std::invalid_argument("Only D(6, 6, 3) and D(12, 12, 3) are tabulated; D(" + std::to_string(r) + ", " +
                              std::to_string(r) + ", 3) was asked for.");
}

matrix<int> kroneckerScheme(const matrix<int> &D1, const matrix<int> &D2, const GF &gf) {
  const std::uint64_t r1 = D1.getRows(), c1 = D1.getCols(), r2 = D2.getRows(), c2 = D2.getCols();
  if (r1 * r2 > INT_MAX || c1 * c2 > INT_MAX)
    throw std::invalid_argument("The Kronecker sum of the schemes would have more than 2147483647 rows or columns.");
  matrix<int> D(r1 * r2, c1 * c2, uninitialized);
  for (std::uint64_t i1 = 0; i1 < r1; ++i1)
    for (std::uint64_t i2 = 0; i2 < r2; ++i2) {
      // With r2 = c2 = 6, row 1 of D1 and row 2 of D2 meet in row 8, where column 2 of D1 fills
      // columns 12 ... 17.
      int *row = D.row(i1 * r2 + i2);
      for (std::uint64_t j1 = 0; j1 < c1; ++j1) {
        // A fixed entry of D1 picks one row of the addition table, so the inner loop needs only a
        // lookup for each entry of D2.
        const int *plus = gf.addition.row(static_cast<std::uint64_t>(D1(i1, j1)));
        for (std::uint64_t j2 = 0; j2 < c2; ++j2)
          row[j1 * c2 + j2] = plus[D2(i2, j2)];
      }
    }
  return D;
}

bool isDifferenceScheme(const matrix<int> &D, const GF &gf) {
  const std::uint64_t r = D.getRows(), c = D.getCols(), s = static_cast<std::uint64_t>(gf.q);
  // The range test comes first because the counting below uses the entries as indices into the
  // tables of gf.
  for (std::uint64_t i = 0; i < r; ++i)
    for (std::uint64_t j = 0; j < c; ++j)
      if (D(i, j) < 0 || static_cast<std::uint64_t>(D(i, j)) >= s)
        return false;
  // Zero is tested before the remainder, which would otherwise divide by zero. Equal counts of s
  // differences need r to be a multiple of s.
  if (s == 0 || r % s != 0)
    return false;
  std::vector<std::uint64_t> counts(static_cast<std::size_t>(s));
  // One order of each pair is enough: swapping the columns negates every difference, which only
  // permutes the counts. A matrix of one column has no pairs and passes.
  for (std::uint64_t a = 0; a < c; ++a)
    for (std::uint64_t b = a + 1; b < c; ++b) {
      std::fill(counts.begin(), counts.end(), 0);
      // In scheme6, columns 0 and 1 differ by the negatives of 0, 0, 1, 1, 2, 2, that is 0, 0, 2,
      // 2, 1, 1, so each count is 6 / 3 = 2.
      for (std::uint64_t i = 0; i < r; ++i)
        ++counts[static_cast<std::size_t>(gf.addition(D(i, a), gf.negatives[D(i, b)]))];
      for (std::uint64_t each : counts)
        if (each != r / s)
          return false;
    }
  return true;
}

MixedArray developScheme(const matrix<int> &D, const GF &gf) {
  if (!isDifferenceScheme(D, gf))
    throw std::invalid_argument("The matrix is not a difference scheme over GF(" + std::to_string(gf.q) +
                                "): some two columns do not show every difference equally often.");
  const std::uint64_t r = D.getRows(), c = D.getCols(), s = static_cast<std::uint64_t>(gf.q);
  if (r * s > INT_MAX)
    throw std::invalid_argument("The developed scheme would have more than 2147483647 runs.");
  MixedArray out{matrix<int>(r * s, c, uninitialized), std::vector<int>(static_cast<std::size_t>(c), gf.q)};
  for (std::uint64_t i = 0; i < r; ++i)
    for (std::uint64_t g = 0; g < s; ++g) {
      // Row i of D fills s consecutive runs, and in each column adding every g in turn gives every
      // symbol once: over GF(3) the entry 2 becomes 2, 0, 1. The order of the two loops is what
      // keeps these balanced blocks together.
      int *row = out.A.row(i * s + g);
      const int *plus = gf.addition.row(g);
      for (std::uint64_t j = 0; j < c; ++j)
        row[j] = plus[D(i, j)];
    }
  return out;
}

} // namespace mixed
} // namespace oalib
