// The constants of the second half of the Addelman-Kempthorne arrays:
// the square multiplier kappa and, per element code, the linear offsets,
// the quadratic offsets and the linear multipliers.
#ifndef OALIB_CONSTRUCT_AKCONSTANTS_H
#define OALIB_CONSTRUCT_AKCONSTANTS_H

#include <vector>

#include "galois/galoisfield.h"

namespace oalib {
namespace oaaddelkemp {

int akeven(GF &gf, int *squareMultiplier, std::vector<int> &linearOffsets,
           std::vector<int> &quadraticOffsets, std::vector<int> &linearMultipliers);
int akodd(GF &gf, int *squareMultiplier, std::vector<int> &linearOffsets,
          std::vector<int> &quadraticOffsets, std::vector<int> &linearMultipliers);

} // namespace oaaddelkemp
} // namespace oalib

#endif
