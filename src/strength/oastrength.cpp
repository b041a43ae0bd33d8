// Strength checks of symmetric arrays: the admission of the row count, the
// work warnings, the progress lines and the reports.  The counting itself
// (one pass over the rows per combination of t columns, threads, narrow
// counters) is the engine of strength/detail/counting.h, which finds the first
// unbalanced combination in lexicographic order; its first tuple whose count
// differs from lambda, in the order of the tuples, is the first violation,
// so the reports equal those of scanning the rows once per tuple.
#include "strength/oastrength.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/console.h"
#include "base/saturate.h"
#include "strength/detail/counting.h"
#include "strength/detail/columns.h"

namespace oalib {
namespace oastrength {

namespace {

constexpr double BIGWORK = 100000000;
constexpr double MEDWORK = 10000000;

// The first violation: the columns and symbols of the tuple and how many rows
// show it.
struct Violation {
  std::vector<long long> columns;
  std::vector<long long> symbols;
  unsigned long long count = 0;
};

// Whether every combination of t columns shows each of its Q = q^t tuples in
// lambda = N / Q rows (Q divides N); otherwise found is the first violation.
// groupDone(c0) is called once all combinations that begin with column c0
// are balanced.  The tuple and its count are found only when describe is
// set.  Needs 1 <= t <= k.
bool tuplesBalanced(const matrix<int> &A, int q, int t, Violation &found,
                    const std::function<void(long long)> &groupDone, bool describe) {
  if (A.empty()) // 0 x 0: no column, and no table of Q counters for it
    return true;
  const std::vector<int> levels(static_cast<std::size_t>(A.getCols()), q);
  if (counting::firstUnbalanced(A, levels, t, counting::workers(), found.columns, groupDone))
    return true;
  if (!describe)
    return false;
  counting::TupleCount first = counting::firstUnequalTuple(A, levels, found.columns);
  found.symbols = std::move(first.symbols);
  found.count = first.count;
  return false;
}

// q^t for q >= 1, t >= 0 when it fits in 64 bits; 0 when it does not.
std::uint64_t powerOrZero(int q, int t) {
  const std::int64_t power = ipowSaturated(q, t);
  return power == INT64_MAX ? 0 : static_cast<std::uint64_t>(power);
}

// The decimal digits of q^t for q >= 1, exact at any size.
std::string powerDigits(int q, int t) {
  return counting::productDigits(std::vector<std::uint64_t>(static_cast<std::size_t>(t), static_cast<std::uint64_t>(q)));
}

// The row count N is a multiple of Q = q^t (Q = 0: beyond 64 bits, so beyond N).
bool rowsAreMultiple(std::uint64_t N, std::uint64_t Q) { return Q != 0 && N % Q == 0; }

void reportNonPositiveQ(int t, int q) {
  oaprintf("The array cannot have strength %d, because the number\n", t);
  oaprintf("of symbols q = %d is not positive.\n", q);
}

void reportRowsNotMultiple(int t, long long N, int q) {
  oaprintf("The array cannot have strength %d, because the number\n", t);
  oaprintf("of rows %lld is not a multiple of q^%d = %d^%d = %s.\n", N, t, q, t, powerDigits(q, t).c_str());
}

// For t >= 1: whether q >= 1 and the N rows are a multiple of Q = q^t,
// reporting at verbosity 1 why not; lambda = N / Q when they are.
bool rowsAdmit(int t, int q, long long N, int verbose, std::uint64_t &Q, std::uint64_t &lambda) {
  if (q < 1) {
    if (verbose >= 1)
      reportNonPositiveQ(t, q);
    return false;
  }
  Q = powerOrZero(q, t);
  if (!rowsAreMultiple(static_cast<std::uint64_t>(N), Q)) {
    if (verbose >= 1)
      reportRowsNotMultiple(t, N, q);
    return false;
  }
  lambda = static_cast<std::uint64_t>(N) / Q;
  return true;
}

void reportCount(unsigned long long count, std::uint64_t lambda) {
  oaprintf("This happened in %llu rows, it should have happened in %llu rows.\n", count,
           static_cast<unsigned long long>(lambda));
}

// "(A[,0],A[,1]) = (0,0)." in brackets, "(A(,0),A(,1)) = (0,0)." in parentheses.
std::string tupleText(const Violation &found, const char *open, const char *close) {
  std::string text = "(";
  for (std::size_t i = 0; i < found.columns.size(); ++i)
    text += std::string("A") + open + "," + std::to_string(found.columns[i]) + close +
            (i + 1 < found.columns.size() ? "," : ")");
  text += " = (";
  for (std::size_t i = 0; i < found.symbols.size(); ++i)
    text += std::to_string(found.symbols[i]) + (i + 1 < found.symbols.size() ? "," : ").\n");
  return text;
}

void reportViolation(int t, const Violation &found, std::uint64_t lambda, const char *open, const char *close) {
  oaprintf("Array is not of strength %d.  The first violation arises for\n", t);
  oaprintf("the number of times %s", tupleText(found, open, close).c_str());
  reportCount(found.count, lambda);
}

// The shared scheme of OA_str2, OA_str3 and OA_str4.
int strengthTwoToFour(int q, const matrix<int> &A, int verbose, int t, const char *word) {
  const long long N = static_cast<long long>(A.getRows());
  const long long k = static_cast<long long>(A.getCols());
  if (!detail::enoughColumns(k, t, word, verbose))
    return 0;
  std::uint64_t Q, lambda;
  if (!rowsAdmit(t, q, N, verbose, Q, lambda))
    return 0;
  const double kN = static_cast<double>(k * N);
  double work;
  if (t == 2)
    work = static_cast<double>(k - 1) * q * q * kN * 0.5;
  else if (t == 3)
    work = static_cast<double>(k - 1) * static_cast<double>(k - 2) * q * q * q * kN / 6;
  else
    work = static_cast<double>(k - 1) * static_cast<double>(k - 2) * static_cast<double>(k - 3) * kN *
           static_cast<double>(Q) / 24;
  OA_strworkcheck(work, t);
  const bool progress = work > MEDWORK && verbose >= 1;
  auto columnDone = [&](long long c1) {
    if (progress)
      oaprintf("No violation of strength %d involves column %lld.\n", t, c1);
  };
  Violation found;
  if (!tuplesBalanced(A, q, t, found, columnDone, verbose >= 2)) {
    if (verbose >= 2)
      reportViolation(t, found, lambda, "[", "]");
    return 0;
  }
  return counting::closeBalanced(k, t, verbose, columnDone);
}

} // namespace

void OA_strworkcheck(double work, int str) {
  if (work > BIGWORK) {
    oaprintf("If the array has strength %d, %g comparisons will\n", str, work);
    oaprintf("be required to prove it.  This might take a long time.\n");
    oaprintf("This warning is triggered when more than %d comparisons\n", static_cast<int>(BIGWORK));
    oaprintf("are required.  To avoid this warning increase BIGWORK in\n");
    oaprintf("oa.  Intermediate results will be printed.\n\n");
  } else if (work > MEDWORK) {
    oaprintf("Since more than %d comparisons may be required to\n", static_cast<int>(MEDWORK));
    oaprintf("to check whether the array has strength %d, intermediate\n", str);
    oaprintf("results will be printed.  To avoid this warning increase\n");
    oaprintf("MEDWORK in oa\n\n");
  }
}

int OA_str0(int q, const matrix<int> &A, int verbose) {
  const auto outside = [q](int value) { return value < 0 || value >= q; };
  const int *first = A.data();
  if (std::none_of(first, first + A.size(), outside)) {
    if (verbose >= 2)
      oaprintf("The array has strength (at least) 0.\n");
    return 1;
  }
  // Some element is outside 0 ... q-1: the first exception in column order.
  std::uint64_t i = 0, j = 0;
  while (!outside(A(i, j)))
    if (++i == A.getRows()) {
      i = 0;
      ++j;
    }
  if (verbose >= 2) {
    oaprintf("Array is not even of strength 0, that is there are elements\n");
    oaprintf("other than integers 0 through %lld inclusive in it.\n", static_cast<long long>(q) - 1);
    oaprintf("The first exception is A[%llu,%llu] = %d.\n", static_cast<unsigned long long>(i),
             static_cast<unsigned long long>(j), A(i, j));
  }
  return 0;
}

int OA_str1(int q, const matrix<int> &A, int verbose) {
  const long long N = static_cast<long long>(A.getRows());
  const long long k = static_cast<long long>(A.getCols());
  if (q < 1) {
    if (verbose >= 2)
      reportNonPositiveQ(1, q);
    return 0;
  }
  if (N % q != 0) {
    if (verbose >= 2) {
      oaprintf("The array cannot have strength 1, because the number\n");
      oaprintf("of rows %lld is not a multiple of q = %d.\n", N, q);
    }
    return 0;
  }
  const std::uint64_t lambda = static_cast<std::uint64_t>(N / q);
  const double work = static_cast<double>(N) * static_cast<double>(k) * q;
  OA_strworkcheck(work, 1);
  const bool progress = work > MEDWORK && verbose >= 1;
  Violation found;
  const bool balanced = tuplesBalanced(A, q, 1, found, [&](long long j) {
    if (progress)
      oaprintf("No violation of strength 1 involves column %lld.\n", j);
  }, verbose >= 2);
  if (!balanced) {
    if (verbose >= 2) {
      oaprintf("Array is not of strength 1.  The first violation arises for\n");
      oaprintf("the number of times A[,%lld] = %lld.\n", found.columns[0], found.symbols[0]);
      reportCount(found.count, lambda);
    }
    return 0;
  }
  if (verbose >= 2)
    oaprintf("The array has strength (at least) 1.\n");
  return 1;
}

int OA_str2(int q, const matrix<int> &A, int verbose) { return strengthTwoToFour(q, A, verbose, 2, "two"); }
int OA_str3(int q, const matrix<int> &A, int verbose) { return strengthTwoToFour(q, A, verbose, 3, "three"); }
int OA_str4(int q, const matrix<int> &A, int verbose) { return strengthTwoToFour(q, A, verbose, 4, "four"); }

int OA_strt(int q, const matrix<int> &A, int t, int verbose) {
  const long long N = static_cast<long long>(A.getRows());
  const long long k = static_cast<long long>(A.getCols());
  if (t < 0) {
    if (verbose >= 1) {
      oaprintf("Don't know how to verify strength %d.  It doesn't\n", t);
      oaprintf("make sense.\n");
    }
    return 0;
  }
  if (!detail::enoughColumns(k, t, verbose))
    return 0;
  if (t == 0)
    return OA_str0(q, A, verbose);
  std::uint64_t Q, lambda;
  if (!rowsAdmit(t, q, N, verbose, Q, lambda))
    return 0;
  double work = static_cast<double>(Q) * static_cast<double>(N);
  for (int i = 0; i < t; ++i)
    work *= static_cast<double>(k - i) / static_cast<double>(i + 1);
  OA_strworkcheck(work, t);
  // A line each time the first column of the combination moves on; after the
  // last first column k - t the line names column k - 1.
  const bool progress = work > MEDWORK && verbose >= 1 && t >= 2;
  Violation found;
  const bool balanced = tuplesBalanced(A, q, t, found, [&](long long c0) {
    if (progress)
      oaprintf("No violation of strength %d involves column %lld.\n", t, c0 < k - t ? c0 : k - 1);
  }, verbose >= 2);
  if (!balanced) {
    if (verbose >= 2)
      reportViolation(t, found, lambda, "(", ")");
    return 0;
  }
  if (verbose >= 2)
    oaprintf("The array has strength (at least) %d.\n", t);
  return 1;
}

bool hasStrength(int q, const matrix<int> &A, int t) {
  const long long k = static_cast<long long>(A.getCols());
  if (t < 1 || t > k || !OA_str0(q, A, 0))
    return false;
  std::uint64_t Q, lambda;
  if (!rowsAdmit(t, q, static_cast<long long>(A.getRows()), 0, Q, lambda))
    return false;
  Violation found;
  return tuplesBalanced(A, q, t, found, [](long long) {}, false);
}

void OA_strength(int q, const matrix<int> &A, int *str, int verbose) {
  *str = -1;
  if (OA_str0(q, A, verbose) != 1)
    return;
  *str = 0;
  if (OA_str1(q, A, verbose) != 1)
    return;
  *str = 1;
  for (int t = 2; t < INT_MAX && OA_strt(q, A, t, verbose) == 1; ++t)
    *str = t;
}

} // namespace oastrength
} // namespace oalib
