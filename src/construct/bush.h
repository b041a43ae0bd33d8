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

// coef[0 ... d] receives the d + 1 lowest base-q digits of n, by truncating
// division (remainders take the sign of n); coef grows to d + 1 entries when
// shorter.  Always returns 0; throws std::runtime_error "itopoly needs a
// nonzero base q.\n" for q = 0.
int itopoly(int n, int q, int d, std::vector<int> &coef);
// *value receives poly[0] + poly[1] arg + ... + poly[d] arg^d in GF(q), by
// Horner's rule through the tables (0 for d < 0).  Always returns 0; throws
// std::runtime_error "polyeval needs d+1 coefficients.\n" or "polyeval needs
// the argument and the coefficients to be elements of GF(q).\n".
int polyeval(GF &gf, int d, std::vector<int> &poly, int arg, int *value);
// Returns 1 or throws std::runtime_error: "Bush designs require ncol <= q+1.
// Cannot have q = ... and ncol = ....\n" first, then "It doesn't make sense
// to have an array of strength ... with only ...columns.\n"; prints the
// five-line warning on Bush's (1952) condition t < q when str > q.
int bushcheck(int q, int str, int ncol);
// Writes the q^str x ncol design into A (gf ready, A large enough) and
// returns 1; throws what bushcheck throws (and prints its warning), then
// std::runtime_error "Bush designs need a positive strength; had str =
// ....\n" for str <= 0, all before any write; polls pollCancel per block
// of q runs (Cancelled: A partly written).
int bush(GF &gf, matrix<int> &A, int str, int ncol);

} // namespace oaconstruct
} // namespace oalib

#endif
