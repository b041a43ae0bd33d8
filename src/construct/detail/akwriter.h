// The writer shared by the three Addelman-Kempthorne constructions
// (addelkemp.h, addelkemp3.h, addelkempn.h): the 2q^akn rows of the linear
// and quadratic forms of the run vector x = (x0 ... x(akn-1)).
#ifndef OALIB_CONSTRUCT_AKWRITER_H
#define OALIB_CONSTRUCT_AKWRITER_H

#include "base/matrix.h"
#include "galois/galoisfield.h"

namespace oalib {
namespace oaaddelkemp {

// Writes the first ncol columns of the 2q^akn rows into A (gf ready, the
// caller's check passed): the q^akn run vectors in odometer order, x(akn-1)
// fastest, first with the forms of the first half, then with those of the
// second half (the constants of akconstants.h).  Column x0 comes first, or
// last when x0Last (the column order of OA(2q^2) and OA(2q^3)).  Returns 1;
// prints nothing; throws std::invalid_argument "Addelman-Kempthorne: the
// field GF(q) is not ready (q < 2)." or "Addelman-Kempthorne: the matrix
// needs 2q^n rows and ncol columns." before writing, and the failures of
// akeven / akodd.
int addelkemprows(GF &gf, int akn, matrix<int> &A, int ncol, bool x0Last);

} // namespace oaaddelkemp
} // namespace oalib

#endif
