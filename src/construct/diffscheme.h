// Difference schemes (Bose and Bush 1952; Hedayat, Sloane and Stufken 1999,
// ch. 6).  A D(r, c, s) is an r x c matrix over the additive group of GF(s)
// in which, for any two columns, the differences of their entries run over
// every element r/s times.  Developing it, each row once per group element,
// gives OA(rs, c, s, 2) whose runs fall into r blocks of s balanced runs, so
// the row number is a further column: r levels as it stands (the mixed
// arrays' block column), or s levels read modulo s when s divides r, which
// gives the symmetric OA(rs, r+1, s, 2) of a square D(r, r, s).  Entries are
// element codes.
#ifndef OALIB_CONSTRUCT_DIFFSCHEME_H
#define OALIB_CONSTRUCT_DIFFSCHEME_H

#include <string>

#include "base/matrix.h"
#include "galois/galoisfield.h"

namespace oalib {
namespace oaconstruct {

// D(Q, Q, s) from the multiplication table of big = GF(Q): entry (i, j) is
// the product i*j with its code reduced modulo s, the low base-p digits,
// which maps GF(Q) onto the additive group of GF(s) with fibres of Q/s.
// Throws std::invalid_argument unless s >= 2 divides Q.
matrix<int> fieldScheme(const GF &big, int s);

// The tabulated D(r, r, s) over GF(s) (construct/tabulated.h: today (6, 3),
// (12, 3), (12, 4) (a generalized Hadamard matrix GH(4, 3)), (20, 5)
// (GH(5, 4)), (24, 4) (GH(4, 6)), the first schemes of our deterministic
// searches).  Throws std::invalid_argument "Only D(6, 6, 3), ... and
// D(24, 24, 4) are tabulated; D(r, r, s) was asked for." for any other
// (r, s).
matrix<int> searchedScheme(int r, int s);

// The (r, s) of the tabulated D(r, r, s) in the table's order, as the
// texts name them: "(6, 3), (12, 3), (12, 4), (20, 5), (24, 4)".
std::string tabulatedSchemePairs();

// The Kronecker sum of D(r1, c1, s) and D(r2, c2, s) over gf (order s):
// D(r1 r2, c1 c2, s) with entry (i1 r2 + i2, j1 c2 + j2) = D1(i1, j1) +
// D2(i2, j2).  Throws std::invalid_argument when the product of row or
// column counts exceeds 2147483647.
matrix<int> kroneckerScheme(const matrix<int> &D1, const matrix<int> &D2, const GF &gf);

// True when D is a difference scheme over the additive group of gf (every
// entry a code of gf, every difference of two columns r/s times each
// element).
bool isDifferenceScheme(const matrix<int> &D, const GF &gf);

// Strength 2: OA(rs, c, s, 2) from a D(r, c, s) over gf, run i*s + g holding
// D(i, j) + g; its r blocks of s consecutive runs are balanced in every
// column.  Throws std::invalid_argument when D is not a difference scheme
// over gf or rs exceeds 2147483647.
matrix<int> developScheme(const matrix<int> &D, const GF &gf);

// Whether a D(r, r, q) is known here: r and q powers of one prime with
// q <= r and GF(r) catalogued (fieldScheme), or (r, q) tabulated
// (searchedScheme).  Never throws.
bool schemeKnown(int r, int q);

// The known D(r, r, gf.q): the field scheme of GF(r) when r is a power of
// gf.p, else the tabulated one.  Throws std::invalid_argument when
// schemeKnown(r, gf.q) is false; std::runtime_error from the field lookup.
matrix<int> knownScheme(int r, const GF &gf);

// Returns 1 or throws std::runtime_error "The difference scheme design
// needs a D(r, r, q) known here: ...; had r = <r>, q = <q>." when
// schemeKnown(r, q) is false; prints nothing.
int diffschemecheck(int q, int r);

// Bose and Bush's OA(rq, r+1, q, 2) from the known D(r, r, q) over gf
// (order q): the ncol <= r+1 leading columns of the developed scheme (run
// i*q + g holding D(i, j) + g) followed by the block index i modulo q.
// Writes the rq x ncol design into A (A at least that size) and returns 1;
// diffschemecheck's failure is thrown before any write.
int diffscheme(GF &gf, int r, matrix<int> &A, int ncol);

} // namespace oaconstruct
} // namespace oalib

#endif
