// Strength verification by counting: every t columns of an N x k array must
// show every t-tuple of the symbols 0 ... q-1 in exactly lambda = N / q^t
// rows.  Each check prints its account at the given verbosity and returns
// 1 (the strength holds) or 0; nothing throws (short of std::bad_alloc) and
// the array is only read.
//
// Verbosity: 0 prints no report; 1 adds the reasons a strength cannot hold
// (too few columns, a row count that is not a multiple of q^t, a negative t,
// q < 1) and, when the work estimate exceeds MEDWORK = 10^7, one progress line
// per first column ("No violation of strength t involves column c."); 2 and
// above add the violations, the first exception and the success lines "The
// array has strength (at least) t.".  OA_str1 prints its row-count reason
// only at 2.  The BIGWORK / MEDWORK work warnings print at every verbosity.
//
// Threads: the checks of strength t >= 1 split the column combinations over
// threads() worker threads; every text and result is the same for every
// thread count.  All printing happens on the calling thread.
#ifndef OALIB_STRENGTH_OASTRENGTH_H
#define OALIB_STRENGTH_OASTRENGTH_H

#include "base/matrix.h"

namespace oalib {
namespace oastrength {

// Sets the worker threads of every later check (1 = on the calling thread
// only, the default; 0 = one per hardware thread; n < 0 counts as 1) for the
// whole process; returns the previous setting.
int setThreads(int n);
// The current setting of setThreads (0 = one per hardware thread).
int threads();

// Prints the BIGWORK warning (work > 10^8) or the MEDWORK warning (work > 10^7)
// for strength str, whatever the verbosity; nothing otherwise.
void OA_strworkcheck(double work, int str);
// 1 if every element lies in 0 ... q-1; else 0, reporting at 2 the first
// exception in column order (all of column 0 first).
int OA_str0(int q, const matrix<int> &A, int verbose);
// 1 if each column shows each symbol N / q times; else 0 with the first
// (column, symbol) that does not.  Does not test strength 0.
int OA_str1(int q, const matrix<int> &A, int verbose);
// 1 if strength 2 holds; else 0, reporting the first violation as
// "(A[,c1],A[,c2]) = (s1,s2)".  Does not test strengths 0 and 1.
int OA_str2(int q, const matrix<int> &A, int verbose);
// As OA_str2 for strength 3.
int OA_str3(int q, const matrix<int> &A, int verbose);
// As OA_str2 for strength 4.
int OA_str4(int q, const matrix<int> &A, int verbose);
// 1 if strength t holds (t = 0: OA_str0); else 0, reporting the first
// violation as "(A(,c1),...,A(,ct)) = (s1,...,st)".
int OA_strt(int q, const matrix<int> &A, int t, int verbose);
// Whether every symbol lies in 0 ... q-1 and strength t >= 1 holds, by the
// same count as OA_strt, printing nothing (no report, no work warning): the
// check a builder runs on its own result.  False for t outside 1 ... cols.
bool hasStrength(int q, const matrix<int> &A, int t);
// *str receives the highest strength that holds, or -1 when strength 0 fails;
// climbs with OA_str0, OA_str1 and OA_strt(t = 2, 3, ...) at verbosity
// verbose until the first that fails.
void OA_strength(int q, const matrix<int> &A, int *str, int verbose);

} // namespace oastrength
} // namespace oalib

#endif
