// The triple scan behind COrthogonalArray::oatriple: the triples of columns
// in which two distinct rows agree.  Rows are grouped by their codes in a
// pair of columns, then in a triple, by table or by sorting; BM_oatriple in
// bench/bench_strength.cpp (against comparing every pair of rows) holds
// that fast path to its ratio.
#ifndef OALIB_STRENGTH_TRIPLES_H
#define OALIB_STRENGTH_TRIPLES_H

#include <cstdint>

#include "base/matrix.h"

namespace oalib {
namespace diagnostics {

// The number of triples of columns c1 < c2 < c3 among the first k columns of
// A in which two distinct rows of the first N agree (N <= rows, k <= columns
// of A; any int values, compared for equality only), saturated at INT_MAX.
// When verbose, prints "Cols %u %u %u match in %llu distinct pairs of rows."
// per such triple and the two closing lines with the count.  Throws
// std::bad_alloc, and Cancelled when pollCancel, asked per pair and triple
// of columns, says stop.
int countTriples(const matrix<int> &A, std::uint32_t N, std::uint32_t k, bool verbose);

} // namespace diagnostics
} // namespace oalib

#endif
