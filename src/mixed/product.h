// Products of arrays: every pair of runs, run r1*N2 + r2 from run r1 of the
// first array and run r2 of the second.
#ifndef OALIB_MIXED_PRODUCT_H
#define OALIB_MIXED_PRODUCT_H

#include "mixed/mixedarray.h"

namespace oalib {
namespace mixed {

// Keeps strength min(t1, t2): from OA(N1, k, s1, t1) and OA(N2, k, s2, t2)
// (mixed levels allowed, column j of both combined), column j of the result
// holds s2_j * a + b at s1_j * s2_j levels: OA(N1 N2, k, s1 s2, min(t1, t2)),
// 6^3 in 36, 10^3 in 100, 12^3 in 144 runs.  Throws std::invalid_argument
// when the column counts differ, or the runs or a level count exceed
// 2147483647.
MixedArray levelProduct(const MixedArray &a, const MixedArray &b);

// Keeps strength min(t1, t2): the columns of a, then those of b, side by
// side (3^3 4^3 in 144 runs from OA(9, 3^3) and OA(16, 4^3)).  Throws
// std::invalid_argument when the runs exceed 2147483647.
MixedArray directProduct(const MixedArray &a, const MixedArray &b);

} // namespace mixed
} // namespace oalib

#endif
