// Strength verification by counting: every t columns of an N x k array must
// show every t-tuple of the symbols 0 ... q-1 in exactly lambda = N / q^t
// rows.  Each check prints its account at the given verbosity and returns
// 1 (the strength holds) or 0; nothing throws and the array is only read.
#ifndef OALIB_STRENGTH_OASTRENGTH_H
#define OALIB_STRENGTH_OASTRENGTH_H

#include "base/matrix.h"

namespace oalib {
namespace oastrength {

void OA_strworkcheck(double work, int str);
int OA_str0(int q, const matrix<int> &A, int verbose);
int OA_str1(int q, const matrix<int> &A, int verbose);
int OA_str2(int q, const matrix<int> &A, int verbose);
int OA_str3(int q, const matrix<int> &A, int verbose);
int OA_str4(int q, const matrix<int> &A, int verbose);
int OA_strt(int q, const matrix<int> &A, int t, int verbose);
// *str receives the highest strength that holds, or -1.
void OA_strength(int q, const matrix<int> &A, int *str, int verbose);

} // namespace oastrength
} // namespace oalib

#endif
