// The agreement scan behind COrthogonalArray::oaagree: the largest number of
// columns in which two distinct rows agree.  Bit sets of the rows sharing a
// code, decided in batches, stand in for most exact counts; BM_oaagree in
// bench/bench_strength.cpp (against comparing every pair of rows) holds that
// fast path to its ratio.
#ifndef OALIB_STRENGTH_AGREEMENT_H
#define OALIB_STRENGTH_AGREEMENT_H

#include <cstdint>

#include "base/matrix.h"

namespace oalib {
namespace diagnostics {

// The largest number of columns, among the first k of A, in which two
// distinct rows of the first N agree (N <= rows, k <= columns of A; any int
// values, compared for equality only); 0 when no pair agrees anywhere.
// When verbose, prints "New max %u %u %d" for each pair (i, j), i < j, that
// raises the maximum, in order, "Checked rows <= %u vs all other rows." every
// 50 rows, and the closing lines.  Throws std::bad_alloc, and Cancelled
// when pollCancel, asked after every row, says stop.
int mostAgreement(const matrix<int> &A, std::uint32_t N, std::uint32_t k, bool verbose);

} // namespace diagnostics
} // namespace oalib

#endif
