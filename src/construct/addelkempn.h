// Addelman and Kempthorne's OA(2q^akn, 2(q^akn-1)/(q-1)-1, q, 2) for any
// exponent akn >= 2.
#ifndef OALIB_CONSTRUCT_ADDELKEMPN_H
#define OALIB_CONSTRUCT_ADDELKEMPN_H

#include "base/matrix.h"
#include "galois/galoisfield.h"

namespace oalib {
namespace oaaddelkemp {

// Returns 1 or throws std::runtime_error, in this order: "This
// Addelman-Kempthorne OA(2q^n,ncol,q,2) is only available for n >= 2.  n =
// ... was requested.\n", the text for p = 2 and q > 4, "Field with 1
// element was requested. \n" for q = 1, "The Addelman-Kempthorne
// construction needs ncol <= 2(q^n-1)(q-1) -1. ..." when ncol reaches
// 2(q^akn - 1)/(q - 1) (computed without overflow); prints nothing.
int addelkempncheck(int q, int p, int akn, int ncol);
// Writes the 2q^akn x ncol design into A (gf ready, A at least 2q^akn x
// ncol) through the shared writer (akwriter.h), x0 first, and returns 1; the
// check throws before any write; the writer polls pollCancel (Cancelled: A
// partly written).
int addelkempn(GF &gf, int akn, matrix<int> &A, int ncol);

} // namespace oaaddelkemp
} // namespace oalib

#endif
