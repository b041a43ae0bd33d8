// Bose and Bush's OA(lambda*q^2, lambda*q+1, q, 2) over GF(lambda*q), for
// lambda and q powers of one prime; bosebush is the case lambda = 2.
#ifndef OALIB_CONSTRUCT_BOSEBUSH_H
#define OALIB_CONSTRUCT_BOSEBUSH_H

#include "base/matrix.h"
#include "galois/galoisfield.h"

namespace oalib {
namespace oaconstruct {

// Returns 1 or throws std::runtime_error: "This version of Bose and Bush
// needs q=2^n for some n.\n" for p != 2, then "The Bose-Bush construction
// needs ncol <= 2q+1.\n..."; prints the defect warning when ncol = 2q+1.
int bosebushcheck(int q, int p, int ncol);
// The OA(2q^2, ncol, q, 2) over GF(2q) (gf ready, A at least 2q^2 x ncol):
// returns 1; the check (on q = gf.q / 2) throws and prints before any write;
// polls pollCancel per block of rows (Cancelled: A partly written).
int bosebush(GF &gf, matrix<int> &A, int ncol);
// Returns 1 or throws std::runtime_error: "Bose Bush routine given a
// nonprime.\n" for a p that is no prime, then "The Bose-Bush construction
// needs ncol <= lambda*q+1.\n..."; prints the defect warning when
// ncol = lambda*q+1.
int bosebushlcheck(int q, int p, int lam, int ncol);
// The OA(lam*q^2, ncol, q, 2) over GF(lam*q) (gf ready, A at least
// lam*q^2 x ncol): returns 1; throws std::runtime_error "The Bose-Bush
// construction needs lambda >= 1 dividing the field order; ..." first, then
// what the check (on q = gf.q / lam) throws, all before any write.
int bosebushl(GF &gf, int lam, matrix<int> &A, int ncol);

} // namespace oaconstruct
} // namespace oalib

#endif
