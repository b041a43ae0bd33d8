// Strength verification of mixed-level arrays: column j takes the symbols
// 0 ... s_j - 1 (levels[j] = s_j), and strength t holds when every t columns
// j1 < ... < jt show every combination of their levels in exactly
// N / (s_j1 ... s_jt) rows.  The counting is the symmetric checks' engine (one
// pass over the rows per combination of columns, threads() workers, the same
// result and text for every thread count).  Nothing throws (short of
// std::bad_alloc) and the array is only read.
//
// Verbosity as for the symmetric checks: 0 prints no report; 1 adds the
// reasons a strength cannot hold (a level list that does not fit the array,
// too few columns, a negative t) and, when the work estimate N x (sum over
// the combinations of their level products) exceeds 10^7, the progress lines
// "No violation of strength t involves column c." for c = 0 ... k-1, each once
// all combinations beginning with c are balanced; 2 and above add the first
// violation and the success lines "The array has strength (at least) t.".
// The BIGWORK / MEDWORK warnings of OA_strworkcheck, which announce those
// progress lines, print at verbosity 1 and above too (never at 0, as when a
// level-list design verifies itself).
//
// Reports at verbosity 2 (columns and symbols zero-based):
//   "Array is not even of strength 0, that is there are elements\n"
//   "outside the levels 0 through s-1 of their columns.\n"
//   "The first exception is A[i,j] = v, where column j has s = 3 levels.\n"
// and, for the first unbalanced combination of columns in lexicographic
// order, either its first tuple (last column fastest) with the wrong count
//   "Array is not of strength 2.  The first violation arises for\n"
//   "the number of times (A(,0),A(,3)) = (1,2).\n"
//   "This happened in 2 rows, it should have happened in 3 rows.\n"
// or, when its level product does not divide N,
//   "Array is not of strength 2.  The first violation arises for\n"
//   "the columns (A(,0),A(,3)) with 2 x 3 = 6 level combinations,\n"
//   "which do not divide the 9 rows evenly.\n"
#ifndef OALIB_STRENGTH_MIXED_H
#define OALIB_STRENGTH_MIXED_H

#include <vector>

#include "base/matrix.h"

namespace oalib {
namespace oastrength {

// 1 if every element of column j lies in 0 ... levels[j] - 1; else 0 with the
// first exception in column order (reported at 2), or for a level list that
// does not fit (reported at 1: a length other than cols, a level below 1).
int OA_str0_mixed(const std::vector<int> &levels, const matrix<int> &A, int verbose);
// 1 if strength t holds (t = 0: OA_str0_mixed); else 0 with the first
// violation reported at 2, or the reason reported at 1.  Does not test the
// lower strengths.
int OA_strt_mixed(const std::vector<int> &levels, const matrix<int> &A, int t, int verbose);
// *str receives the highest strength that holds, or -1 when strength 0 fails;
// climbs with OA_str0_mixed and OA_strt_mixed(t = 1, 2, ...) until the first
// that fails.
void OA_strength_mixed(const std::vector<int> &levels, const matrix<int> &A, int *str, int verbose);
// The levels max + 1 of each column (1 for a column whose maximum is
// negative); empty for an empty array.
std::vector<int> inferLevels(const matrix<int> &A);

} // namespace oastrength
} // namespace oalib

#endif
