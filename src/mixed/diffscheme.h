// Difference schemes (Bose and Bush 1952; Hedayat, Sloane and Stufken 1999,
// ch. 6).  A D(r, c, s) is an r x c matrix over the additive group of GF(s)
// in which, for any two columns, the differences of their entries run over
// every element r/s times.  Developing it, each row once per group element,
// gives OA(rs, c, s, 2) whose runs fall into r blocks of s balanced runs, so
// the row number is a further r-level column (blockcolumn.h); expanding that column by an
// OA(r, ...) of strength 2 gives the mixed OA(rs, ...) (OA(36, 2^11 3^12)
// from D(12, 12, 3) and OA(12, 2^11)).  Entries are element codes.
#ifndef OALIB_MIXED_DIFFSCHEME_H
#define OALIB_MIXED_DIFFSCHEME_H

#include "base/matrix.h"
#include "galois/galoisfield.h"
#include "mixed/mixedarray.h"

namespace oalib {
namespace mixed {

// D(Q, Q, s) from the multiplication table of big = GF(Q): entry (i, j) is
// the product i*j with its code reduced modulo s, the low base-p digits,
// which maps GF(Q) onto the additive group of GF(s) with fibres of Q/s.
// Throws std::invalid_argument unless s >= 2 divides Q.
matrix<int> fieldScheme(const GF &big, int s);

// D(6, 6, 3) or D(12, 12, 3) over GF(3), for r = 6 or 12: the first scheme,
// with first row and column zero, of a lexicographic computer search (the
// generating search is the one in tests/cpp/test_mixed_schemes.cpp, which
// checks that it finds these tables).  Throws std::invalid_argument for any
// other r.
matrix<int> searchedScheme(int r);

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
// column (addBlockColumn adds the r-level column).  Throws std::invalid_argument when D is not a
// difference scheme over gf or rs exceeds 2147483647.
MixedArray developScheme(const matrix<int> &D, const GF &gf);

} // namespace mixed
} // namespace oalib

#endif
