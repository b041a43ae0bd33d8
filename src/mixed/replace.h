// Replacement (Addelman 1962; Wu 1989): in a Rao-Hamming array over GF(q)
// the (q^m-1)/(q-1) columns of an m-dimensional subspace of PG(n-1, q) are
// functions of any m of them that span it; they become one q^m-level
// column, and repeating this over subspaces that meet only in 0 gives
// 4^1 2^12, 4^5, 8^1 2^8, 2^6 4^3 in 16 runs, 9^1 3^9 in 27 ...
#ifndef OALIB_MIXED_REPLACE_H
#define OALIB_MIXED_REPLACE_H

#include <vector>

#include "mixed/mixedarray.h"

namespace oalib {
namespace mixed {

// Keeps strength t (t >= 1) of in when the merging condition holds, which
// is checked.  Every column other than basis that is a function of the basis
// columns (one symbol for each combination of theirs) is removed, then the
// basis columns are merged as by mergeColumns.  Throws
// std::invalid_argument as mergeColumns does.
MixedArray replaceColumns(const MixedArray &in, const std::vector<int> &basis, int t);

} // namespace mixed
} // namespace oalib

#endif
