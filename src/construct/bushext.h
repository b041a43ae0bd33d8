// Bush's (1952) strength-3 array extended to q+2 columns for q a power of 2:
// OA(q^3, q+2, q, 3).  The columns are the points of a hyperoval of PG(2, q)
// (Bose 1947): the conic {(1, x, x^2)}, its point (0, 0, 1) at infinity and,
// as q is even, its nucleus (0, 1, 0); no three are collinear.
//   Run r = c0 + q c1 + q^2 c2 is the polynomial c0 + c1 x + c2 x^2 (the
//   base-q digits of r); column 0 is c2, column j + 1 the value at the
//   element with code j (j = 0 ... q-1), column q + 1 is c1.  The first q + 1
//   columns are Bush's OA(q^3, q+1, q, 3) with the same runs.
#ifndef OALIB_CONSTRUCT_BUSHEXT_H
#define OALIB_CONSTRUCT_BUSHEXT_H

#include "base/matrix.h"
#include "galois/galoisfield.h"

namespace oalib {
namespace oaconstruct {

// 1 when q is a power of 2, q^3 fits an int and 3 <= ncol <= q+2; otherwise
// throws std::runtime_error naming the failed condition.  The facade refuses
// an oversized row count with its own text before this is reached.
int bushextcheck(const GF &gf, int ncol);

// Writes the first ncol columns of the q^3 runs into A (q^3 rows, at least
// ncol columns, cells unset).  Returns 1; errors of bushextcheck are thrown;
// polls pollCancel per block of q runs (Cancelled: A partly written).
int bushext(const GF &gf, matrix<int> &A, int ncol);

} // namespace oaconstruct
} // namespace oalib

#endif
