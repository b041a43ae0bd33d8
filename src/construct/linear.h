// Linear (regular) arrays OA(q^m, k, q, t) over GF(q).  The q^m runs are all
// combinations of m base factors A, B, C, ... over GF(q), in lexicographic
// order with the first factor slowest (run r holds the base-q digits of r,
// most significant first, as Rao-Hamming's runs do); column j holds
// sum_i x_i g_ij for a generator matrix G (m x k) in which every t columns
// are linearly independent, so every t columns show every t-tuple q^(m-t)
// times (Bose 1947; Rao 1947).  The columns are a stored set of
// linearsets.h, moved by a change of basis so that the first m columns are
// the base factors themselves (the full factorial in A ... in standard
// order), followed by the other columns of the set in their stored order,
// each scaled to leading coefficient 1.
//
// int1 ("tm") is 100 t + m: strength t >= 3 in q^m runs (3 <= t <= m <= 26).
//
// Generators in factor letters: column j's word lists the base factors with
// nonzero coefficient in G, in alphabetical order, each with its
// coefficient as an exponent when it is not 1.  Over a prime field GF(p)
// the exponent is the integer (D = AB^2C over GF(3)); over GF(p^n), n >= 2,
// it is the power of the primitive element x of the catalogue's field
// (codes: x is code p), written x, x2, x3, ... for x, x^2, x^3, ...: over
// GF(4) (x^2 = x + 1, codes 0, 1, x = 2, x^2 = 3) the word AB^xC^x2 is the
// column A + x B + x^2 C; over GF(8) and GF(9) the exponents run to x6 and
// x7.
#ifndef OALIB_CONSTRUCT_LINEAR_H
#define OALIB_CONSTRUCT_LINEAR_H

#include <cstdint>
#include <string>
#include <vector>

#include "base/matrix.h"
#include "galois/galoisfield.h"

namespace oalib {
namespace oaconstruct {

// tm = 100 t + m.
inline int linearStrength(int tm) { return tm / 100; }
inline int linearFactors(int tm) { return tm % 100; }

// q^m saturated; 0 when tm holds no 3 <= t <= m <= 26.  Never throws.
std::int64_t linearRuns(int q, int tm);

// The most columns of a stored set for tm at q levels; 0 when none is
// known (q not a catalogued prime power, tm out of range).  Never throws.
std::int64_t linearColumns(int q, int tm);

// Throws std::runtime_error "The linear design needs tm = 100 t + m with
// 3 <= t <= m <= 26; had tm = <tm>.", then the field lookup's refusal of
// q (galoisfield::GF_catalogued), then "No linear array of strength t is
// known at q levels in q^m runs." when linearColumns is 0; returns 1.
int linearcheck(int q, int tm);

// The generator matrix of the array: G[i][j] the coefficient of base
// factor i in column j, the first ncol columns (ncol <= 1: all).  Throws as
// linearcheck does.
std::vector<std::vector<int>> lineargenerators(const GF &gf, int tm, int ncol);

// The word of each column in factor letters (see above).
std::vector<std::string> linearwords(const GF &gf, const std::vector<std::vector<int>> &G);

// The source of the column set in words.  Throws as linearcheck does.
std::string linearsource(int q, int tm);

// Writes the q^m x ncol array into A (at least that size); returns 1.
// Throws as linearcheck does; polls pollCancel per block of runs.
int linear(GF &gf, int tm, matrix<int> &A, int ncol);

} // namespace oaconstruct
} // namespace oalib

#endif
