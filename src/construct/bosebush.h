// Bose and Bush's OA(lambda*q^2, lambda*q+1, q, 2) over GF(lambda*q), for
// lambda and q powers of one prime; bosebush is the case lambda = 2.
#ifndef OALIB_CONSTRUCT_BOSEBUSH_H
#define OALIB_CONSTRUCT_BOSEBUSH_H

#include "base/matrix.h"
#include "galois/galoisfield.h"

namespace oalib {
namespace oaconstruct {

int bosebushcheck(int q, int p, int ncol);
int bosebush(GF &gf, matrix<int> &A, int ncol);
int bosebushlcheck(int q, int p, int lam, int ncol);
int bosebushl(GF &gf, int lam, matrix<int> &A, int ncol);

} // namespace oaconstruct
} // namespace oalib

#endif
