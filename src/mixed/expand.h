// Expansion: an s-level column replaced by the columns of an array of s
// runs, symbol x becoming row x of that array.  With the saturated
// OA(q^m, (q^m-1)/(q-1), q, 2) (rows the vectors of GF(q)^m, columns the
// points of PG(m-1, q)) a q^m-level column becomes (q^m-1)/(q-1) q-level
// columns; with an OA(12, 2^11) a 12-level column becomes eleven 2-level
// ones.
#ifndef OALIB_MIXED_EXPAND_H
#define OALIB_MIXED_EXPAND_H

#include <vector>

#include "galois/galoisfield.h"
#include "mixed/mixedarray.h"

namespace oalib {
namespace mixed {

// Keeps strength min(t, t'): in of strength t, by of strength t' (any
// combination of columns meets only one expanded column).  Column col of in
// is replaced in place by the columns of by.  Throws std::invalid_argument
// when col is not a column of in, by does not have exactly as many runs as
// col has levels, or either array fails checkArray.
MixedArray expandColumn(const MixedArray &in, int col, const MixedArray &by);

// expandColumn for every column of cols (distinct, increasing) by the same
// array, in one pass: the result of expanding them one by one from the
// last.  Throws as expandColumn does, for the first column of cols that
// fails, and for cols not distinct and increasing.
MixedArray expandColumns(const MixedArray &in, const std::vector<int> &cols, const MixedArray &by);

// The saturated OA(q^m, (q^m-1)/(q-1), q, 2) over gf (order q), m >= 1:
// m = 1 is the single column of the q symbols, m >= 2 the development of
// the field scheme of GF(q^(m-1)) (see construct/diffscheme.h) whose block column is
// expanded by the array for m-1; strength 2 (1 for m = 1).  Throws
// std::invalid_argument for m < 1 or when GF(q^(m-1)) is not catalogued.
MixedArray saturatedArray(const GF &gf, int m);

} // namespace mixed
} // namespace oalib

#endif
