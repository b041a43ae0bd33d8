// Rao's (1947) OA(q^n, (q^n-1)/(q-1), q, 2), the dual of the Hamming code:
// the runs are the vectors v of GF(q)^n, the columns the points u of
// PG(n-1, q), and cell (v, u) holds the inner product sum_i v_i u_i.
//   Runs: run r is the vector whose coordinates are the base-q digits of r,
//   most significant first (so the last coordinate is r mod q).
//   Columns: the nonzero vectors u whose first nonzero coordinate is 1, in
//   increasing order of the integer whose base-q digits, most significant
//   first, are u's coordinates: column 0 is (0, ..., 0, 1), then the q points
//   (0, ..., 1, x), then the q^2 points (0, ..., 1, x, y), and so on.  For
//   q = 2 column c is the parity of r AND (c + 1).
// n = 2 gives Bose's parameters OA(q^2, q+1, q, 2).
#ifndef OALIB_CONSTRUCT_RAOHAMMING_H
#define OALIB_CONSTRUCT_RAOHAMMING_H

#include <cstdint>

#include "base/matrix.h"
#include "galois/galoisfield.h"

namespace oalib {
namespace oaconstruct {

// (q^n - 1)/(q - 1), the number of points of PG(n-1, q), saturated at
// INT64_MAX; 0 for q < 2 or n < 1.
std::int64_t raohammingcolumns(int q, int n);

// 1 when n >= 2, 1 <= ncol <= (q^n-1)/(q-1) and q^n fits an int; otherwise
// throws std::runtime_error naming the violated condition.  The facade
// refuses an oversized row count with its own text before this is reached;
// the refusal here keeps the construction safe on its own.
int raohammingcheck(const GF &gf, int n, int ncol);

// Writes the first ncol columns of every one of the q^n runs into A (q^n
// rows, at least ncol columns, cells unset).  Returns 1; errors of
// raohammingcheck are thrown; polls pollCancel per row (Cancelled: A partly
// written).
int raohamming(const GF &gf, int n, matrix<int> &A, int ncol);

} // namespace oaconstruct
} // namespace oalib

#endif
