// Balance of column sets in a mixed array: the counting that the methods
// use to check their conditions.  One pass over the rows per column
// set, counting each combination of symbols at its mixed-radix index.
#ifndef OALIB_MIXED_BALANCE_H
#define OALIB_MIXED_BALANCE_H

#include <cstdint>
#include <vector>

#include "mixed/mixedarray.h"

namespace oalib {
namespace mixed {

// True when runs begin ... end-1 of m show every combination of the levels
// of cols equally often (an empty cols is balanced); a symbol outside its
// column's levels, or a run count the product of levels does not divide,
// makes it false.  Columns must be valid indices of m.
bool balanced(const MixedArray &m, const std::vector<int> &cols, std::uint64_t begin, std::uint64_t end);

// True when group together with every choice of extra further columns (all
// the other columns when fewer remain) is balanced over runs begin ... end-1;
// otherwise failing (when not null) receives the first set that is not,
// group first.  Choices advance like an odometer, the last fastest.
bool balancedWithEvery(const MixedArray &m, const std::vector<int> &group, int extra, std::uint64_t begin,
                       std::uint64_t end, std::vector<int> *failing);

} // namespace mixed
} // namespace oalib

#endif
