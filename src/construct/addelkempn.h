// Addelman and Kempthorne's OA(2q^akn, 2(q^akn-1)/(q-1)-1, q, 2) for any
// exponent akn >= 2.
#ifndef OALIB_CONSTRUCT_ADDELKEMPN_H
#define OALIB_CONSTRUCT_ADDELKEMPN_H

#include "base/matrix.h"
#include "galois/galoisfield.h"

namespace oalib {
namespace oaaddelkemp {

int addelkempncheck(int q, int p, int akn, int ncol);
int addelkempn(GF &gf, int akn, matrix<int> &A, int ncol);

// The 2q^akn rows of the Addelman-Kempthorne forms shared by the three
// constructions, x0 first or, when x0Last, last (the column order of the
// OA(2q^2) and OA(2q^3) arrays); the caller's check has passed.
int addelkemprows(GF &gf, int akn, matrix<int> &A, int ncol, bool x0Last);

} // namespace oaaddelkemp
} // namespace oalib

#endif
