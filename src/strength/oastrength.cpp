// Strength checks by counting.  Each check of strength t >= 1 makes one pass
// over the rows per combination of t columns: the rows' t-tuples are coded as
// numbers 0 ... q^t - 1 (the last column least significant) and counted into
// a table of q^t counters, which is then compared with lambda in code order.
// The first counter that differs is the first violation in the order of the
// tuples, so the reports equal those of scanning the rows once per tuple.
// Since lambda = N / q^t, the table never has more counters than N + 1.
#include "strength/oastrength.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "base/console.h"
#include "galois/primes.h"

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

// Counts the t-tuples of every combination of t columns.  The array is copied
// column by column as codes: a symbol s in 0 ... q-1 is itself, any other
// value becomes Q = q^t ("outside").  A row with an outside value in one of
// the columns gets a tuple code of Q after clamping and lands in the spare
// counter Q, so it matches no tuple.  Prefix codes of the leading columns
// of the current combination are kept scaled by q, so a row's tuple code is
// one addition at the last column.  Code must hold N and Q(q + 1).
template <class Code> class TupleCounter {
public:
  TupleCounter(const matrix<int> &A, int symbols, int str, std::uint64_t tuples, std::uint64_t lam)
      : N(A.getRows()), k(static_cast<long long>(A.getCols())), t(str), q(static_cast<Code>(symbols)),
        Q(static_cast<Code>(tuples)), lambda(static_cast<Code>(lam)), columns(N * A.getCols()) {
    // In tiles of 16 x 16 cells, so that the rows read and the columns
    // written stay in cache.
    constexpr std::uint64_t tile = 16;
    const std::uint64_t cols = A.getCols();
    for (std::uint64_t r0 = 0; r0 < N; r0 += tile)
      for (std::uint64_t c0 = 0; c0 < cols; c0 += tile)
        for (std::uint64_t r = r0; r < std::min(N, r0 + tile); ++r) {
          const int *row = A.row(r);
          for (std::uint64_t c = c0; c < std::min(cols, c0 + tile); ++c) {
            const int value = row[c];
            const bool inside = value >= 0 && value < symbols;
            outside |= !inside;
            columns[c * N + r] = inside ? static_cast<Code>(value) : Q;
          }
        }
  }

  // Visits the combinations in lexicographic order (the last column fastest)
  // until one is unbalanced; returns true if none is.  groupDone(c0) is
  // called once all combinations that begin with column c0 are balanced.
  // Needs 1 <= t <= k.
  template <class GroupDone> bool balanced(Violation &found, GroupDone &&groupDone) {
    return outside ? search<true>(found, groupDone) : search<false>(found, groupDone);
  }

private:
  const Code *column(long long c) const { return columns.data() + static_cast<std::size_t>(c) * N; }
  Code *level(int l) { return prefix.data() + static_cast<std::size_t>(l) * N; }

  template <bool Outside, class GroupDone> bool search(Violation &found, GroupDone &groupDone) {
    std::vector<long long> c(static_cast<std::size_t>(t));
    for (int i = 0; i < t; ++i)
      c[i] = i;
    prefix.assign(static_cast<std::size_t>(t - 1) * N, 0);
    counts.assign(static_cast<std::size_t>(Q) + 1, 0);
    bool upwards = true;
    for (int l = 0; l + 1 < t; ++l)
      extendPrefix<Outside>(l, c[l]);
    for (;;) {
      for (; c[t - 1] < k; ++c[t - 1]) {
        // The counters hold 0 before a combination counted upwards, lambda
        // before one counted downwards, when all before were balanced.
        countTuples<Outside>(c[t - 1], upwards ? Code{1} : static_cast<Code>(-1));
        if (!countersAre(upwards ? lambda : Code{0})) {
          std::fill(counts.begin(), counts.end(), Code{0});
          countTuples<Outside>(c[t - 1], Code{1});
          describe(c, found);
          return false;
        }
        upwards = !upwards;
        if (t == 1)
          groupDone(c[0]);
      }
      int i = t - 2;
      while (i >= 0 && c[i] == k - t + i)
        --i;
      if (t >= 2 && i <= 0)
        groupDone(c[0]);
      if (i < 0)
        return true;
      ++c[i];
      for (int j = i + 1; j < t; ++j)
        c[j] = c[j - 1] + 1;
      for (int l = i; l + 1 < t; ++l)
        extendPrefix<Outside>(l, c[l]);
    }
  }

  // Level l holds q times the code of the first l + 1 columns; an outside
  // prefix is Q * q.
  template <bool Outside> void extendPrefix(int l, long long col) {
    const Code *value = column(col);
    Code *out = level(l);
    if (l == 0) {
      for (std::uint64_t r = 0; r < N; ++r)
        out[r] = value[r] * q;
      return;
    }
    const Code *in = level(l - 1);
    for (std::uint64_t r = 0; r < N; ++r) {
      Code code = in[r] + value[r];
      if (Outside)
        code = std::min(code, Q);
      out[r] = code * q;
    }
  }

  // Adds step (1 or -1, modulo the width of Code) to the counter of each
  // row's tuple code; outside rows meet the spare counter Q.
  template <bool Outside> void countTuples(long long last, Code step) {
    const Code *value = column(last);
    Code *count = counts.data();
    if (t == 1) {
      for (std::uint64_t r = 0; r < N; ++r)
        count[value[r]] += step;
      return;
    }
    const Code *lead = level(t - 2);
    for (std::uint64_t r = 0; r < N; ++r) {
      Code code = lead[r] + value[r];
      if (Outside)
        code = std::min(code, Q);
      count[code] += step;
    }
  }

  // Whether the counters of all tuples (not the spare one) equal target.
  bool countersAre(Code target) const {
    Code differ = 0;
    const Code *count = counts.data();
    for (Code x = 0; x < Q; ++x)
      differ |= count[x] ^ target;
    return differ == 0;
  }

  // The counters hold the counts of the combination c again: finds the first
  // tuple whose count differs from lambda.
  void describe(const std::vector<long long> &c, Violation &found) const {
    Code x = 0;
    while (counts[x] == lambda)
      ++x;
    found.columns = c;
    found.symbols.assign(static_cast<std::size_t>(t), 0);
    found.count = counts[x];
    for (int i = t - 1; i >= 0; --i) {
      found.symbols[i] = static_cast<long long>(x % q);
      x /= q;
    }
  }

  const std::uint64_t N;
  const long long k;
  const int t;
  const Code q, Q, lambda;
  std::vector<Code> columns;
  std::vector<Code> prefix;
  std::vector<Code> counts;
  bool outside = false;
};

template <class GroupDone>
bool tuplesBalanced(const matrix<int> &A, int q, int t, std::uint64_t Q, std::uint64_t lambda, Violation &found,
                    GroupDone &&groupDone) {
  if (A.empty()) // 0 x 0: no column, and no table of Q counters for it
    return true;
  // Codes reach Q for t = 1 and Q * q + Q above (an outside row's prefix).
  const unsigned __int128 largestCode =
      t == 1 ? Q : static_cast<unsigned __int128>(Q) * (static_cast<unsigned>(q) + 1u);
  if (largestCode <= UINT32_MAX && A.getRows() <= UINT32_MAX)
    return TupleCounter<std::uint32_t>(A, q, t, Q, lambda).balanced(found, groupDone);
  return TupleCounter<std::uint64_t>(A, q, t, Q, lambda).balanced(found, groupDone);
}

// q^t for q >= 1, t >= 0 when it fits in 64 bits; 0 when it does not.
std::uint64_t powerOrZero(int q, int t) {
  const std::int64_t power = primes::ipowSaturated(q, t);
  return power == INT64_MAX ? 0 : static_cast<std::uint64_t>(power);
}

// The decimal digits of q^t for q >= 1, exact at any size.
std::string powerDigits(int q, int t) {
  constexpr std::uint64_t base = 1000000000;
  std::vector<std::uint64_t> limbs{1}; // least significant first
  for (int i = 0; i < t; ++i) {
    std::uint64_t carry = 0;
    for (std::uint64_t &limb : limbs) {
      const std::uint64_t x = limb * static_cast<std::uint64_t>(q) + carry;
      limb = x % base;
      carry = x / base;
    }
    for (; carry != 0; carry /= base)
      limbs.push_back(carry % base);
  }
  std::string digits = std::to_string(limbs.back());
  for (std::size_t i = limbs.size() - 1; i-- > 0;) {
    const std::string part = std::to_string(limbs[i]);
    digits += std::string(9 - part.size(), '0') + part;
  }
  return digits;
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
  if (k < t) {
    if (verbose >= 1) {
      oaprintf("Array has only %lld column(s).  At least %s\n", k, word);
      oaprintf("columns are necessary for strength %d to make sense.\n", t);
    }
    return 0;
  }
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
  if (!tuplesBalanced(A, q, t, Q, lambda, found, columnDone)) {
    if (verbose >= 2)
      reportViolation(t, found, lambda, "[", "]");
    return 0;
  }
  // The last columns begin no combination of t columns.
  for (long long c1 = k - t + 1; c1 < k; ++c1)
    columnDone(c1);
  if (verbose >= 2)
    oaprintf("The array has strength (at least) %d.\n", t);
  return 1;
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
  const bool balanced = tuplesBalanced(A, q, 1, static_cast<std::uint64_t>(q), lambda, found, [&](long long j) {
    if (progress)
      oaprintf("No violation of strength 1 involves column %lld.\n", j);
  });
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
  if (k < t) {
    if (verbose >= 1) {
      oaprintf("Array has only %lld column(s).  At least %d\n", k, t);
      oaprintf("columns are necessary for strength %d to make sense.\n", t);
    }
    return 0;
  }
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
  const bool balanced = tuplesBalanced(A, q, t, Q, lambda, found, [&](long long c0) {
    if (progress)
      oaprintf("No violation of strength %d involves column %lld.\n", t, c0 < k - t ? c0 : k - 1);
  });
  if (!balanced) {
    if (verbose >= 2)
      reportViolation(t, found, lambda, "(", ")");
    return 0;
  }
  if (verbose >= 2)
    oaprintf("The array has strength (at least) %d.\n", t);
  return 1;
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
