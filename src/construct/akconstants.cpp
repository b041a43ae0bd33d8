/*
 * Supplies the constants with which the writer builds the second half of an array, by fixed
 * entries in characteristic 2 and by field arithmetic in odd characteristic. Both routines check
 * the array lengths before writing to them. They skip entry 0, so the caller must pass it as zero
 * if element 0 is to add no offset.
 */
#include "construct/akconstants.h"

#include <sstream>
#include <stdexcept>

namespace oalib {
namespace oaaddelkemp {

namespace {

// Every constant array is indexed by the element codes 0 ... q-1.
void requireEntries(int q, const std::vector<int> &linearOffsets, const std::vector<int> &quadraticOffsets,
                    const std::vector<int> &linearMultipliers, const char *caller) {
  // A negative q cast to size_t would become a huge length, so it counts as zero.
  const std::size_t need = q > 0 ? static_cast<std::size_t>(q) : 0;
  if (linearOffsets.size() < need || quadraticOffsets.size() < need || linearMultipliers.size() < need) {
    std::ostringstream msg;
    msg << caller << ": the constant arrays need q = " << q << " entries each.";
    throw std::invalid_argument(msg.str());
  }
}

} // namespace

int akeven(GF &gf, int *squareMultiplier, std::vector<int> &linearOffsets, std::vector<int> &quadraticOffsets,
           std::vector<int> &linearMultipliers) {
  *squareMultiplier = 1;
  const int q = gf.q;
  requireEntries(q, linearOffsets, quadraticOffsets, linearMultipliers, "akeven");
  if (q == 2) {
    linearOffsets[1] = 1;
    quadraticOffsets[1] = 1;
    linearMultipliers[1] = 1;
  }
  if (q == 4) {
    const int offsets[] = {2, 1, 3};
    for (int t = 1; t <= 3; ++t) {
      linearOffsets[t] = offsets[t - 1];
      quadraticOffsets[t] = offsets[t - 1];
    }
  }
  for (int t = 1; t < q; ++t)
    linearMultipliers[t] = t;
  // For q = 8 the multipliers are already written here, while both offset arrays are unchanged.
  if (q > 4)
    throw std::runtime_error("Addelman Kempthorne designs not yet available for \n even q >4.");
  return 0;
}

int akodd(GF &gf, int *squareMultiplier, std::vector<int> &linearOffsets, std::vector<int> &quadraticOffsets,
          std::vector<int> &linearMultipliers) {
  *squareMultiplier = 0;
  const int p = gf.p;
  const int q = gf.q;
  requireEntries(q, linearOffsets, quadraticOffsets, linearMultipliers, "akodd");
  // The element 4 = 1 + 1 + 1 + 1 lies in the prime field: code 4 for p >= 5,
  // code 1 for p = 3.
  const int four = p == 3 ? 1 : 4;
  // kappa: the non-square of largest code.
  int kappa = 0;
  // Codes 0 and 1 are their own squares, so the scan starts at 2 and kappa = 0 can mean none
  // found.
  for (int e = 2; e < q; ++e)
    if (gf.squareRoots[e] == -1)
      kappa = e;
  *squareMultiplier = kappa;
  if (q <= 2 || kappa == 0) {
    std::ostringstream msg;
    msg << "Problem: no rootless element in GF(" << q << ").\n";
    throw std::runtime_error(msg.str());
  }
  const matrix<int> &times = gf.multiplication;
  // m = kappa - 1, with -1 the prime-field code p - 1.
  const int m = gf.addition(kappa, p - 1);
  const int kappaFour = times(kappa, four);
  const int quarter = gf.reciprocals[four];
  // Starting at 1 keeps the reciprocal's argument non-zero. For q = 5, kappa = 3 and m = 2, so i =
  // 2 gets linear offset 3, multiplier 1 and quadratic offset 2.
  for (int i = 1; i < q; ++i) {
    linearOffsets[i] = times(m, gf.reciprocals[times(kappaFour, i)]);
    linearMultipliers[i] = times(kappa, i);
    quadraticOffsets[i] = times(times(times(i, i), m), quarter);
  }
  return 0;
}

} // namespace oaaddelkemp
} // namespace oalib
