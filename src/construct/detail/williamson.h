// Williamson (1944) matrices: four symmetric circulant +-1 matrices A, B,
// C, D of odd order n with A^2 + B^2 + C^2 + D^2 = 4n I.  Being circulants
// they commute, so the block array
//    A  B  C  D
//   -B  A -D  C
//   -C  D  A -B
//   -D -C  B  A
// is a Hadamard matrix of order 4n.  The quadruples are tabulated for
// n = 23, 29 and 39 (orders 92, 116 and 156, which neither Paley
// construction reaches); they were found by a deterministic search (sums of
// squares of the row sums, then periodic autocorrelations cancelling
// pairwise, sequences and pairs with a spectral density above 4n skipped)
// that the tests re-run for n = 23.
#ifndef OALIB_CONSTRUCT_WILLIAMSON_H
#define OALIB_CONSTRUCT_WILLIAMSON_H

namespace oalib {
namespace oaconstruct {

// The first rows of A, B, C, D for order n, each a string of n characters
// '+' and '-' with x_i = x_{n-i}; nullptr when n is not tabulated.
const char *const *williamsonrows(int n);

// True when a quadruple of order N / 4 is tabulated (N a multiple of 4).
bool williamsonorder(int N);

// Writes row i (0 <= i < N) of the Williamson Hadamard matrix of order N as
// codes, 0 for +1 and 1 for -1, into out[0 ... N-1]; williamsonorder(N)
// must hold.  The matrix is not normalized.
void williamsonrow(int N, int i, int *out);

} // namespace oaconstruct
} // namespace oalib

#endif
