// The counting engine shared by the symmetric and the mixed-level strength
// checks: it visits the combinations of t columns in lexicographic order and
// finds the first one whose tuples are not all equally frequent.  Column j
// takes the symbols 0 ... levels[j] - 1; a combination with Q level
// combinations is balanced when Q divides N and each of its Q tuples appears
// in exactly N / Q rows.  Nothing here prints except through groupDone, which
// always runs on the calling thread.
#ifndef OALIB_STRENGTH_COUNTING_H
#define OALIB_STRENGTH_COUNTING_H

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "base/matrix.h"

namespace oalib {
namespace oastrength {
namespace counting {

// The worker threads a check uses under the current setThreads value (>= 1).
int workers();

// Starts up to n threads, thread i running work(i), and returns those
// started: fewer than n, or none, when the system refuses to start another
// (std::system_error, as for a thread stack beyond the address space).  The
// caller shares the work among those started, or does it itself when there
// is none.  Throws std::bad_alloc only.
std::vector<std::thread> startWorkers(int n, const std::function<void(int)> &work);

// Scans the combinations of t columns of A (1 <= t <= cols, A not empty,
// every level >= 1) in lexicographic order, the last column fastest, with
// the given number of worker threads.  Returns true when every combination
// is balanced; otherwise false, and columns receives the first unbalanced
// one.  groupDone(c0) runs, on the calling thread and in increasing c0, once
// all combinations beginning with column c0 (t >= 2), or the column c0 itself
// (t = 1), are balanced.  A design of zeros with one level per column is
// balanced at once, however many its combinations.  Throws std::bad_alloc, and Cancelled when
// pollCancel, asked by the calling thread between chunks (at least every
// 20 ms while workers run), says stop; the workers are then stopped first.
bool firstUnbalanced(const matrix<int> &A, const std::vector<int> &levels, int t, int threads,
                     std::vector<long long> &columns, const std::function<void(long long)> &groupDone);

// The close of a check whose t-column combinations of k columns are all
// balanced: groupDone for the last t - 1 columns (they begin no
// combination), then at verbose >= 2 "The array has strength (at least) t.";
// returns 1.
int closeBalanced(long long k, int t, int verbose, const std::function<void(long long)> &groupDone);

// The product of the levels of the given columns, saturated at cap + 1;
// throws nothing.
std::uint64_t cellCount(const std::vector<int> &levels, const std::vector<long long> &columns, std::uint64_t cap);

// The first tuple (in code order, last column fastest) whose count differs from
// lambda = N / Q among the rows whose symbols all lie in their levels, and its
// count.  Needs Q = cellCount(columns) to divide N and the combination to be
// unbalanced.
struct TupleCount {
  std::vector<long long> symbols;
  unsigned long long count = 0;
};
TupleCount firstUnequalTuple(const matrix<int> &A, const std::vector<int> &levels, const std::vector<long long> &columns);

// The decimal digits of the product of the factors, exact at any size ("1"
// for none); throws only std::bad_alloc.
std::string productDigits(const std::vector<std::uint64_t> &factors);

} // namespace counting
} // namespace oastrength
} // namespace oalib

#endif
