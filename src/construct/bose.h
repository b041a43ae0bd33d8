// Bose's OA(q^2, q+1, q, 2): row i*q + j holds i, j and j + e*i for the
// non-zero elements e of GF(q) in code order.
#ifndef OALIB_CONSTRUCT_BOSE_H
#define OALIB_CONSTRUCT_BOSE_H

#include "base/matrix.h"
#include "galois/galoisfield.h"

namespace oalib {
namespace oaconstruct {

// Returns 1 or throws std::runtime_error: "Bose's design must have
// ncol <= q+1. Had q=... and ncol=....\n" first, then "Nonpositive number of
// columns requested for Bose's design\n" for ncol <= 0; prints nothing.
int bosecheck(int q, int ncol);
// Writes the q^2 x ncol design into A (gf ready, A at least q^2 x ncol) and
// returns 1; the failures of bosecheck are thrown before any write; polls
// pollCancel per block of q rows (Cancelled: A partly written).
int bose(GF &gf, matrix<int> &A, int ncol);

} // namespace oaconstruct
} // namespace oalib

#endif
