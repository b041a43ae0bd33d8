// The columns of a built array matched to the factors of a request.
#ifndef OALIB_SELECT_FIT_H
#define OALIB_SELECT_FIT_H

#include <vector>

#include "mixed/mixedarray.h"

namespace oalib {
namespace select {

// The columns of m matched to the factors of R (a column serves a factor
// whose level divides its own; a maximum bipartite matching by augmenting
// paths, factors in R's order), in R's order and collapsed to R's levels.
// Throws std::logic_error when no column set serves every factor: the
// planner's bases are chosen so that a matching exists.
mixed::MixedArray fitColumns(const mixed::MixedArray &m, const std::vector<int> &R);

} // namespace select
} // namespace oalib

#endif
