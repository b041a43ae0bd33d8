// Bose's OA(q^2, q+1, q, 2): row i*q + j holds i, j and j + e*i for the
// non-zero elements e of GF(q) in code order.
#ifndef OALIB_CONSTRUCT_BOSE_H
#define OALIB_CONSTRUCT_BOSE_H

#include "base/matrix.h"
#include "galois/galoisfield.h"

namespace oalib {
namespace oaconstruct {

int bosecheck(int q, int ncol);
int bose(GF &gf, matrix<int> &A, int ncol);

} // namespace oaconstruct
} // namespace oalib

#endif
