// Mutually orthogonal Latin squares of order n as orthogonal arrays of index
// one, OA(n^2, k, n, 2): k - 2 MOLS(n) with the row and the column index.
//
// Every array here is a product of bases (MacNeish 1922: the Kronecker
// product of OA(n1^2, k, n1, 2) and OA(n2^2, k, n2, 2) is OA((n1 n2)^2, k,
// n1 n2, 2)).  The bases are
//  - a (n, c; 1) difference matrix over an abelian group G of order n (every
//    difference of two columns runs over G once), developed: run i*n + g
//    holds D(i, j) + g, and the row index i is one more column (c + 1
//    columns).  The multiplication table of GF(q) is a (q, q; 1) difference
//    matrix (Bose 1938: q + 1 columns); Z_n with the columns 0 and x gives
//    3 columns at every n; the tabulated (12, 6; 1) matrix over Z2 x Z6
//    (Johnson, Dulmage and Mendelsohn 1961) gives 7 columns at 12, the
//    (15, 5; 1) matrix over Z15 6 columns at 15 (Schellenberg, Van Rees and
//    Vanstone 1978 found four MOLS(15)); matrices whose rows are closed
//    under a multiplier of G (and a permutation of the columns) give 6
//    columns at 39 (Z3 x Z13), 7 at 33 (Z3 x Z11) and 35 (Z5 x Z7) and 8
//    at 24 (Z3 x GF(8), the multiplier of order 7 cycling seven columns),
//    the one over GF(4) x Z7 closed under the multiplier (w, 2) (w
//    primitive in GF(4)) swapping three pairs of columns, one orbit of rows
//    closed only up to a translation of G, 7 at 28, the one over Z3 x Z7
//    closed under cycling five columns 7 at 21, and the one over
//    GF(16) x Z3 closed under the automorphism (x -> x^2, -1) of G, the
//    Frobenius map and negation, that also cycles four columns 6 at 48;
//  - a (m, k; 1, 1; u) quasi-difference matrix over a group G of order m
//    (Z_m, GF(m) as Z_p^e, or Z_m1 x Z_m2), giving k columns at order
//    m + u (Bose, Shrikhande and Parker 1960; Colbourn and Dinitz, Handbook
//    of Combinatorial Designs, III.3.6): m + 2u rows over G and a blank,
//    each column with u blanks, each row with at most one, and any two
//    columns differing by every element of G once over the rows where both
//    are filled.  Developed over G, the t-th blank of a column standing for
//    the infinite symbol m + t, with an OA(u^2, k, u, 2) on the infinite
//    symbols as the last u^2 runs.  The tabulated matrix with u = 3 gives 4
//    columns at 18 (Z15); those over GF(q) closed under multiplication by
//    the subgroup of order u of GF(q)* give 6 at 36 (q = 29) and 46
//    (q = 37), and 8 at 50 (q = 43, from a V(6, 7) vector, Mills 1977);
//    those with u = 1 closed under a multiplier of order 3 that also cycles
//    three columns give 5 columns at 38 (Z37) and 6 at 20 (Z19), those
//    over Z3 x Z_p closed under the multiplier (1, g), g primitive in
//    Z_p, that also swaps two pairs of columns 5 at 22 (p = 7) and 34
//    (p = 11), the one over Z3 x Z11 with u = 9 closed under
//    the multiplier (1, g^2) of order 5 that also cycles the five columns
//    5 at 42, and those with u = 5 closed under cycling five columns 5 at 30
//    (Z5 x Z5) and 6 at 26 (Z3 x Z7);
//  - a (m, k; s) class difference matrix over a group G of order m, giving
//    k columns at order s m: s^2 m rows and k columns of symbols (i, g), a
//    class i < s and g in G, such that for any two columns, classes i, i'
//    and d in G exactly one row holds (i, g) and (i', g + d) in them.
//    Developed over G (run r*m + h holds (i, g + h) for the row's (i, g)),
//    it is OA((s m)^2, k, s m, 2) with G acting on the symbols in s orbits.
//    The one over Z7 with s = 2 whose rows are closed under the symmetry
//    that swaps the classes, multiplies by 2 and cycles the six columns
//    gives 6 columns at 14;
//  - a tabulated pair of orthogonal Latin squares of order 10 (Parker 1959),
//    4 columns;
//  - at orders up to 255, Wilson's construction (Wilson 1974) at n = m t + u
//    (+ v): an OA(t^2, k + l, t, 2) with l = 1 or 2 columns truncated to u
//    (and v) symbols, each run turned into the runs of an OA((m + s)^2, k,
//    m + s, 2) but its s constant ones (s the run's kept truncated symbols),
//    and OA(u^2, k, u, 2), OA(v^2, k, v, 2) on the kept points: k = min of
//    the columns at t less l, m, m + 1 (m + 2 for l = 2), u and v, every
//    order through its own best plan.  It gives 6 columns at
//    51 = 7 x 7 + 1 + 1 and 54 = 7 x 7 + 5, 8 at 57 = 7 x 8 + 1, 7 at
//    58 = 7 x 8 + 1 + 1.
// The tabulated objects are the first results of deterministic searches
// kept in scripts/search-mols.cpp (seeded backtracking) and
// scripts/qdm-sat.py (the SAT solver CaDiCaL); their sources name the
// commands.
//
// Group elements of Z_m1 x ... x Z_mr are coded in mixed radix, the first
// factor most significant; GF(p^m)'s codes (base-p digits) are the same
// coding of Z_p^m.
#ifndef OALIB_CONSTRUCT_MOLS_H
#define OALIB_CONSTRUCT_MOLS_H

#include <cstdint>
#include <vector>

#include "base/matrix.h"

namespace oalib {
namespace oaconstruct {

// A difference matrix over Z_moduli[0] x Z_moduli[1] x ... (codes as above).
struct DifferenceMatrix {
  std::vector<int> moduli;
  matrix<int> D;
};

// Whether dm is a (n, c; lambda) difference matrix: every entry a code of
// the group (order n = product of the moduli), n*lambda rows, and for any two
// columns every element of the group lambda times among the differences of
// their entries.  Never throws.
bool isDifferenceMatrix(const DifferenceMatrix &dm, int lambda);

// The tabulated difference matrices of index one.
const std::vector<DifferenceMatrix> &tabulatedDifferenceMatrices();

// A quasi-difference matrix as above over Z_moduli[0] x Z_moduli[1] x ...
// (codes as above, m their product), Q over 0 ... m (m the blank).
struct QuasiDifferenceMatrix {
  int m, u;
  std::vector<int> moduli;
  matrix<int> Q;
};

// The tabulated quasi-difference matrices.
const std::vector<QuasiDifferenceMatrix> &tabulatedQuasiDifferenceMatrices();

// A class difference matrix as above over s classes of Z_moduli[0] x
// Z_moduli[1] x ... (codes i m + g, g coded as above, m the group's order).
struct ClassDifferenceMatrix {
  int s;
  std::vector<int> moduli;
  matrix<int> C;
};

// Whether cdm is an (m, k; s) class difference matrix: s^2 m rows of codes
// 0 ... s m - 1, and for any two columns, classes i, i' and element d of the
// group exactly one row holding class i in the first, i' in the second and
// elements differing by d.  Never throws.
bool isClassDifferenceMatrix(const ClassDifferenceMatrix &cdm);

// The tabulated class difference matrices.
const std::vector<ClassDifferenceMatrix> &tabulatedClassDifferenceMatrices();

// The tabulated pairs of orthogonal Latin squares, each the n x n squares L1
// and L2 side by side (n x 2n).
const std::vector<matrix<int>> &tabulatedLatinPairs();

// The orders of the bases whose product the array of order n uses: n itself
// (a direct base or Wilson's construction) or a factorization n = n1 n2 ...
// (ascending), chosen for the most columns.  The plans of the orders up to
// 255 are found once, on first use.  Empty for n < 2.  Never throws.
std::vector<int> molsPlan(int n);

// The most columns of the OA(n^2, k, n, 2) built here: the smallest base's
// columns in molsPlan(n) (q + 1 at a prime power q, at least 3 for every
// n >= 2); 0 for n < 2.  Never throws.
std::int64_t molscolumns(int n);

// Throws std::runtime_error "The Latin-square design needs q >= 2; had q = <q>."
// for q < 2; returns 1 otherwise.  Prints nothing.
int molscheck(int q);

// OA(q^2, ncol, q, 2) of index one, the ncol <= molscolumns(q) leading
// columns of the product of molsPlan(q)'s bases (run r = sum r_i * prod_{j>i}
// n_j^2 with r_i the run of base i, each symbol the mixed-radix combination
// of the bases' symbols).  Writes the q^2 x ncol design into A (A at least
// that size) and returns 1; molscheck's failure is thrown before any write.
// Polls for cancellation.
int mols(int q, matrix<int> &A, int ncol);

} // namespace oaconstruct
} // namespace oalib

#endif
