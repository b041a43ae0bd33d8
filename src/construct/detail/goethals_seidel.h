// Goethals and Seidel (1967): four circulant +-1 matrices A, B, C, D of
// order n with AA' + BB' + CC' + DD' = 4n I (their first rows: periodic
// autocorrelations adding to zero at every nonzero shift) give, with R the
// back-diagonal identity (R(i, j) = 1 where i + j = n - 1), the Hadamard
// matrix of order 4n
//    A     BR    CR    DR
//   -BR    A     D'R  -C'R
//   -CR   -D'R   A     B'R
//   -DR    C'R  -B'R   A
// No symmetry is needed (Williamson's quadruples are the symmetric case).
// The quadruples are the tabulated objects of kind goethalsSeidel
// (construct/tabulated.h), found by scripts/gs_search.cpp.
#ifndef OALIB_CONSTRUCT_DETAIL_GOETHALS_SEIDEL_H
#define OALIB_CONSTRUCT_DETAIL_GOETHALS_SEIDEL_H

namespace oalib {
namespace oaconstruct {

// True when N is a multiple of 4 and a quadruple of order N / 4 is tabulated.
bool goethalsseidelorder(int N);

// Writes row i (0 <= i < N) of the Goethals-Seidel Hadamard matrix of order N
// as codes, 0 for +1 and 1 for -1, into out[0 ... N-1];
// goethalsseidelorder(N) must hold.  The matrix is not normalized.
void goethalsseidelrow(int N, int i, int *out);

} // namespace oaconstruct
} // namespace oalib

#endif
