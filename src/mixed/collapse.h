// Collapsing: an s-level column becomes an s'-level column, s' dividing s,
// by the map x -> x mod s', which sends s/s' symbols to each new symbol.
#ifndef OALIB_MIXED_COLLAPSE_H
#define OALIB_MIXED_COLLAPSE_H

#include "mixed/mixedarray.h"

namespace oalib {
namespace mixed {

// Keeps strength t for every t: column col of in, at s levels, taken modulo
// levels.  Throws std::invalid_argument when col is not a column of in or
// levels < 2 does not divide s.
MixedArray collapseColumn(const MixedArray &in, int col, int levels);

} // namespace mixed
} // namespace oalib

#endif
