// Normalized Hadamard matrices and the two-level arrays made from them.
//   Sylvester (1867): H(2^a), entry (i, j) = (-1)^popcount(i AND j).
//   Paley (1933) I: H(q+1) for q = 3 mod 4 a prime power, from the quadratic
//   character chi of GF(q): row 0 and column 0 all +1, entry (1+a, 1+b) is -1
//   where b - a is zero or a square and +1 elsewhere (a, b element codes).
//   Paley (1933) II: H(2(q+1)) for q = 1 mod 4 a prime power, from the
//   symmetric conference matrix S = [0 1'; 1 Q] (Q(a, b) = chi(b - a)) as
//   S x [1 1; 1 -1] + I x [1 -1; -1 -1], normalized by negating row 1 and
//   column 1.
//   Williamson (1944): H(4n) for the tabulated n (23, 29, 39), from four
//   symmetric circulants (construct/detail/williamson.h), normalized by negating
//   the rows and then the columns that start with -1.
//   Goethals and Seidel (1967): H(4n) for the n of the tabulated quadruples
//   (43, 47, 59, 65, 67, 73, 93, 113, 119, 127, 133), from four circulants
//   and the back-diagonal identity (construct/detail/goethals_seidel.h),
//   normalized the same way.
//   Kronecker products: H(d) x H(N/d), row i1 * (N/d) + i2, column
//   j1 * (N/d) + j2, entry H(d)(i1, j1) * H(N/d)(i2, j2).
// Each order takes the first method that reaches it, in this preference:
// N = 1; Sylvester for a power of two; Paley I; Paley II; Williamson;
// Goethals-Seidel; otherwise the Kronecker product H(d) x H(N/d) for the smallest divisor
// d >= 2 with both factors reachable, each factor made by the same rule.
// Paley needs GF(q) from the field catalogue (every prime, and the prime
// powers it lists).
//
// Not every multiple of 4 is reached: firstMissedHadamardOrder names the
// first one missed, 324 (further quadruples and other methods close such
// orders).
// Every other order (odd N > 1, N = 2 mod 4 with N > 2) has no Hadamard
// matrix at all.
#ifndef OALIB_CONSTRUCT_HADAMARD_H
#define OALIB_CONSTRUCT_HADAMARD_H

#include "base/matrix.h"

namespace oalib {
namespace oaconstruct {

// True when the methods above reach order N; decided from primality and
// the catalogue's list of fields, without building any field table.
bool hadamardorder(int N);

// The smallest multiple of 4 that hadamardorder does not reach, worked out
// once; every text that names it reads it here.  Throws nothing.
int firstMissedHadamardOrder();

// Writes the normalized Hadamard matrix of order N (+1/-1, first row and
// column all +1) into rows and columns 0 ... N-1 of H.  Returns 1, or 0 when
// N is not reached (H untouched); an H smaller than N x N is refused with
// std::invalid_argument; polls pollCancel per row (Cancelled).
int hadamardmatrix(int N, matrix<int> &H);

// Plackett and Burman (1946): OA(N, N-1, 2, 2) is the normalized H(N) with
// its constant column dropped, +1 written 0 and -1 written 1; run r is row r
// of H, column c is column c + 1 of H.
// 1 when N is a multiple of 4, N >= 4, hadamardorder(N) and
// 1 <= ncol <= N-1; otherwise throws std::runtime_error naming the failed
// condition (in that order).
int hadamardcheck(int N, int ncol);
// Writes the first ncol columns of the N runs into A (N rows, at least ncol
// columns, cells unset).  Returns 1; errors of hadamardcheck are thrown;
// polls pollCancel per row (Cancelled: A partly written).
int hadamard(int N, matrix<int> &A, int ncol);

// Foldover: OA(2N, N, 2, 3) from the rows of H(N) (runs 0 ... N-1) and of
// -H(N) (runs N ... 2N-1, run N + r the complement of run r), all N columns,
// +1 written 0 and -1 written 1.
// 1 when N is a multiple of 4, N >= 4, hadamardorder(N), 2N fits an int and
// 1 <= ncol <= N; otherwise throws std::runtime_error naming the failed
// condition.
int foldovercheck(int N, int ncol);
// Writes the first ncol columns of the 2N runs into A (2N rows, at least ncol
// columns, cells unset).  Returns 1; errors of foldovercheck are thrown;
// polls pollCancel per row (Cancelled: A partly written).
int foldover(int N, matrix<int> &A, int ncol);

} // namespace oaconstruct
} // namespace oalib

#endif
