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

} // namespace oaaddelkemp
} // namespace oalib

#endif
