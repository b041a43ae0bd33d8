// Addelman and Kempthorne's OA(2q^2, 2q+1, q, 2) for odd prime powers q and
// q = 2, 4.
#ifndef OALIB_CONSTRUCT_ADDELKEMP_H
#define OALIB_CONSTRUCT_ADDELKEMP_H

#include "base/matrix.h"
#include "galois/galoisfield.h"

namespace oalib {
namespace oaconstruct {

// Returns 1 or throws std::runtime_error: "This Addelman-Kempthorne
// OA(2q^2,ncol,q,2) is only\navailable for odd prime powers q ..." for
// p = 2 and q > 4, then "The Addelman-Kempthorne construction needs
// ncol <= 2q+1.\n..."; prints the five-line defect warning when ncol = 2q+1.
int addelkempcheck(int q, int p, int ncol);
// Writes the 2q^2 x ncol design into A (gf ready, A at least 2q^2 x ncol)
// through the shared writer (akwriter.h) and returns 1; the check throws
// and prints before any write; the writer polls pollCancel (Cancelled: A
// partly written).
int addelkemp(GF &gf, matrix<int> &A, int ncol);

} // namespace oaconstruct
} // namespace oalib

#endif
