// Addelman and Kempthorne's OA(2q^3, 2q^2+2q+1, q, 2).
#ifndef OALIB_CONSTRUCT_ADDELKEMP3_H
#define OALIB_CONSTRUCT_ADDELKEMP3_H

#include "base/matrix.h"
#include "galois/galoisfield.h"

namespace oalib {
namespace oaaddelkemp {

// Returns 1 or throws std::runtime_error, in this order: "This
// Addelman-Kempthorne OA(2q^3,ncol,q,2) is only \n available for odd prime
// powers q ..." for p = 2 and q > 4, "This Addelman-Kempthorne
// OA(2*8^3,ncol,8,2) is experimental and not yet working." for q = 8, "The
// Addelman-Kempthorne (n=3) construction needs ncol <= 2q^2+2q+1. ...";
// prints nothing.
int addelkemp3check(int q, int p, int ncol);
// Writes the 2q^3 x ncol design into A (gf ready, A at least 2q^3 x ncol)
// through the shared writer (akwriter.h) and returns 1; the check throws
// before any write; the writer polls pollCancel (Cancelled: A partly written).
int addelkemp3(GF &gf, matrix<int> &A, int ncol);

} // namespace oaaddelkemp
} // namespace oalib

#endif
