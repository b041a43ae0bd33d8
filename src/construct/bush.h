// Bush's OA(q^str, q+1, q, str): run r is the polynomial whose coefficients
// are the base-q digits of r; column 0 is its leading coefficient, column
// j + 1 its value at the element with code j.
#ifndef OALIB_CONSTRUCT_BUSH_H
#define OALIB_CONSTRUCT_BUSH_H

#include <vector>

#include "base/matrix.h"
#include "galois/galoisfield.h"

namespace oalib {
namespace oaconstruct {

int itopoly(int n, int q, int d, std::vector<int> &coef);
int polyeval(GF &gf, int d, std::vector<int> &poly, int arg, int *value);
int bushcheck(int q, int str, int ncol);
int bush(GF &gf, matrix<int> &A, int str, int ncol);

} // namespace oaconstruct
} // namespace oalib

#endif
