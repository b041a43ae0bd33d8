// Addelman and Kempthorne's OA(2q^2, 2q+1, q, 2) for odd prime powers q and
// q = 2, 4.
#ifndef OALIB_CONSTRUCT_ADDELKEMP_H
#define OALIB_CONSTRUCT_ADDELKEMP_H

#include "base/matrix.h"
#include "galois/galoisfield.h"

namespace oalib {
namespace oaconstruct {

int addelkempcheck(int q, int p, int ncol);
int addelkemp(GF &gf, matrix<int> &A, int ncol);

} // namespace oaconstruct
} // namespace oalib

#endif
