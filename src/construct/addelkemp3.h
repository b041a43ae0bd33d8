// Addelman and Kempthorne's OA(2q^3, 2q^2+2q+1, q, 2).
#ifndef OALIB_CONSTRUCT_ADDELKEMP3_H
#define OALIB_CONSTRUCT_ADDELKEMP3_H

#include "base/matrix.h"
#include "galois/galoisfield.h"

namespace oalib {
namespace oaaddelkemp {

int addelkemp3check(int q, int p, int ncol);
int addelkemp3(GF &gf, matrix<int> &A, int ncol);

} // namespace oaaddelkemp
} // namespace oalib

#endif
