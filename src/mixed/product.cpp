/*
 * Forms products of two arrays in which every run of a meets every run of b. levelProduct merges
 * the two symbols of each column into one, while directProduct sets the two runs side by side.
 * Both check their inputs, take their run count from productRuns and put the pair (r1, r2) at run
 * r1 * N2 + r2, so the runs of b change fastest.
 */
#include "mixed/product.h"

#include "base/cancel.h"

#include <climits>
#include <cstdint>
#include <stdexcept>

namespace oalib {
namespace mixed {

namespace {

// For row counts within the range of an int the product is exact in 64 bits, so the comparison
// sees its true value.
std::uint64_t productRuns(const MixedArray &a, const MixedArray &b) {
  const std::uint64_t runs = a.A.getRows() * b.A.getRows();
  if (runs > INT_MAX)
    throw std::invalid_argument("The product of arrays of " + std::to_string(a.A.getRows()) + " and " +
                                std::to_string(b.A.getRows()) + " runs would have more than 2147483647 runs.");
  return runs;
}

} // namespace

MixedArray levelProduct(const MixedArray &a, const MixedArray &b) {
  checkArray(a);
  checkArray(b);
  const std::uint64_t k = a.A.getCols(), N2 = b.A.getRows();
  if (b.A.getCols() != k)
    throw std::invalid_argument("A level product needs arrays with equal column counts; they have " +
                                std::to_string(k) + " and " + std::to_string(b.A.getCols()) + ".");
  const std::uint64_t runs = productRuns(a, b);
  MixedArray out{newMatrix(runs, k), {}};
  for (std::uint64_t j = 0; j < k; ++j) {
    // The first factor is widened so that the multiplication is done in 64 bits; as an int product
    // it could overflow before the test.
    const std::int64_t levels = std::int64_t{a.levels[j]} * b.levels[j];
    if (levels > INT_MAX)
      throw std::invalid_argument("A column of the level product would have more than 2147483647 levels.");
    out.levels.push_back(static_cast<int>(levels));
  }
  WorkMeter meter;
  for (std::uint64_t r1 = 0; r1 < a.A.getRows(); ++r1) {
    const int *x = a.A.row(r1);
    // The work is added once per run of a, for the whole block of N2 runs written next.
    meter.add(N2 * k);
    for (std::uint64_t r2 = 0; r2 < N2; ++r2) {
      const int *y = b.A.row(r2);
      int *to = out.A.row(r1 * N2 + r2);
      // The symbol of a is the high digit: with 3 levels in b, x = 1 and y = 2 give 3 * 1 + 2 = 5.
      // Since y stays below b.levels[j], different pairs give different symbols.
      for (std::uint64_t j = 0; j < k; ++j)
        to[j] = b.levels[j] * x[j] + y[j];
    }
  }
  return out;
}

MixedArray directProduct(const MixedArray &a, const MixedArray &b) {
  checkArray(a);
  checkArray(b);

  const std::uint64_t k1 = a.A.getCols(), k2 = b.A.getCols(), N2 = b.A.getRows();
  const std::uint64_t runs = productRuns(a, b);
  // The level counts start as those of a and those of b follow, the same order in which the
  // columns are written below.
  MixedArray out{newMatrix(runs, k1 + k2), a.levels};
  out.levels.insert(out.levels.end(), b.levels.begin(), b.levels.end());
  WorkMeter meter;
  for (std::uint64_t r1 = 0; r1 < a.A.getRows(); ++r1) {
    const int *x = a.A.row(r1);
    meter.add(N2 * (k1 + k2));
    for (std::uint64_t r2 = 0; r2 < N2; ++r2) {
      const int *y = b.A.row(r2);
      // With 3 runs in b, run 7 joins run 2 of a and run 1 of b.
      int *to = out.A.row(r1 * N2 + r2);
      for (std::uint64_t j = 0; j < k1; ++j)
        to[j] = x[j];
      for (std::uint64_t j = 0; j < k2; ++j)
        to[k1 + j] = y[j];
    }
  }
  return out;
}

} // namespace mixed
} // namespace oalib
