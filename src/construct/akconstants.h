// The constants of the second half of the Addelman-Kempthorne arrays:
// the square multiplier kappa and, per element code, the linear offsets,
// the quadratic offsets and the linear multipliers.
#ifndef OALIB_CONSTRUCT_AKCONSTANTS_H
#define OALIB_CONSTRUCT_AKCONSTANTS_H

#include <vector>

#include "galois/galoisfield.h"

namespace oalib {
namespace oaaddelkemp {

// GF(q) of characteristic 2 (gf ready): kappa = 1, and the entries 1 ...
// q-1 of the arrays (each at least q long; entry 0 is left as it is) for
// q = 2 or 4.  Always returns 0; prints nothing; throws
// std::invalid_argument "akeven: the constant arrays need q = ... entries
// each." for short arrays, and std::runtime_error "Addelman Kempthorne
// designs not yet available for \n even q >4." for q > 4 (after writing).
int akeven(GF &gf, int *squareMultiplier, std::vector<int> &linearOffsets,
           std::vector<int> &quadraticOffsets, std::vector<int> &linearMultipliers);
// GF(q) of odd characteristic (gf ready): kappa the non-square of largest
// code, and for i = 1 ... q-1 linearOffsets[i] = (kappa - 1) / (4 kappa i),
// linearMultipliers[i] = kappa i, quadraticOffsets[i] = (kappa - 1) i^2 / 4.
// Always returns 0; prints nothing; throws std::invalid_argument "akodd: the
// constant arrays need q = ... entries each." for short arrays and
// std::runtime_error "Problem: no rootless element in GF(q).\n" when there
// is no non-square.
int akodd(GF &gf, int *squareMultiplier, std::vector<int> &linearOffsets,
          std::vector<int> &quadraticOffsets, std::vector<int> &linearMultipliers);

} // namespace oaaddelkemp
} // namespace oalib

#endif
