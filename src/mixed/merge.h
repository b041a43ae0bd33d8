// Merging: columns that show every combination of their levels equally
// often become one column of s_a * s_b * ... levels, provided every other
// column is balanced against them: one column from each factor of a direct
// product, or the block column and column x0 of an Addelman-Kempthorne
// array (OA(18, 6^1 3^6)), giving 6^1 2^2, 12^1 2^4 and their like.
#ifndef OALIB_MIXED_MERGE_H
#define OALIB_MIXED_MERGE_H

#include <vector>

#include "mixed/mixedarray.h"

namespace oalib {
namespace mixed {

// Keeps strength t (t >= 1) of in when the condition holds, which is
// checked: cols together with every t-1 other columns balanced.  The merged
// column stands at the place of cols[0], its symbol the mixed-radix number
// of the symbols of cols (cols[0] most significant); the other columns of
// cols are removed.  Throws std::invalid_argument for fewer than 2 columns,
// a repeated column or one outside in, t < 1, more than 2147483647 levels,
// or a failing condition (naming the first unbalanced column set).
MixedArray mergeColumns(const MixedArray &in, const std::vector<int> &cols, int t);

} // namespace mixed
} // namespace oalib

#endif
