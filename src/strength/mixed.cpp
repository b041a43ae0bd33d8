// Mixed-level strength checks: the level list admitted, the work estimate,
// and the reports of the counting engine's first unbalanced combination.
#include "strength/mixed.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "base/console.h"
#include "strength/detail/counting.h"
#include "strength/detail/columns.h"
#include "strength/oastrength.h"

namespace oalib {
namespace oastrength {

namespace {

// Whether levels fits A (one level >= 1 per column), reporting at 1 why not.
bool levelsFit(const std::vector<int> &levels, const matrix<int> &A, int verbose) {
  const unsigned long long k = A.getCols();
  // The length is compared first because the callers go on to index levels by column number.
  if (levels.size() != k) {
    if (verbose >= 1)
      oaprintf("The level list has %llu entries, but the array has %llu columns.\n",
               static_cast<unsigned long long>(levels.size()), k);
    return false;
  }
  // A level of zero or less is refused here, so the level products formed later have factors of at
  // least 1.
  for (std::size_t j = 0; j < levels.size(); ++j)
    if (levels[j] < 1) {
      if (verbose >= 1)
        oaprintf("Column %llu cannot have %d levels.\n", static_cast<unsigned long long>(j), levels[j]);
      return false;
    }
  return true;
}

// N times the sum over the combinations of t columns of their level
// products: the elementary symmetric polynomial of degree t, in doubles.
double workOf(const std::vector<int> &levels, std::uint64_t N, int t) {
  // After each column, e[d] holds the sum of the level products over all choices of d columns seen
  // so far. For levels 2, 3, 4 and t = 2, e[2] goes 0, 6, then 6 + 5 * 4 = 26, which is 2*3 + 2*4
  // + 3*4; with 24 rows the result is 624. The inner loop must run downward: upward, e[d - 1]
  // would already include the current column and count it twice.
  std::vector<double> e(static_cast<std::size_t>(t) + 1, 0.0);
  e[0] = 1.0;
  for (int s : levels)
    for (int d = t; d >= 1; --d)
      e[static_cast<std::size_t>(d)] += e[static_cast<std::size_t>(d) - 1] * s;
  return e[static_cast<std::size_t>(t)] * static_cast<double>(N);
}

// The closing parenthesis comes with the last entry, so the list needs at least one column;
// columns 0 and 2 give (A(,0),A(,2)).
std::string columnList(const std::vector<long long> &columns) {
  std::string text = "(";
  for (std::size_t i = 0; i < columns.size(); ++i)
    text += "A(," + std::to_string(columns[i]) + ")" + (i + 1 < columns.size() ? "," : ")");
  return text;
}

void reportUnbalanced(const std::vector<int> &levels, const matrix<int> &A, int t,
                      const std::vector<long long> &columns) {
  const std::uint64_t N = A.getRows();
  oaprintf("Array is not of strength %d.  The first violation arises for\n", t);
  const std::uint64_t Q = counting::cellCount(levels, columns, N);
  // Equal counts need Q to divide N: 8 rows cannot cover the 2 x 3 = 6 combinations evenly, as 8 %
  // 6 = 2. No tuple needs counting in that case.
  if (Q > N || N % Q != 0) {
    std::vector<std::uint64_t> factors;
    std::string product;
    for (long long c : columns) {
      const int s = levels[static_cast<std::size_t>(c)];
      factors.push_back(static_cast<std::uint64_t>(s));
      product += (product.empty() ? "" : " x ") + std::to_string(s);
    }
    // The product is printed from its factors and not from Q, whose computation is given N as a
    // limit.
    oaprintf("the columns %s with %s = %s level combinations,\n", columnList(columns).c_str(), product.c_str(),
             counting::productDigits(factors).c_str());
    oaprintf("which do not divide the %llu rows evenly.\n", static_cast<unsigned long long>(N));
    return;
  }
  // Here Q divides N, so balance means N / Q rows per tuple, for example 12 / 6 = 2.
  const counting::TupleCount first = counting::firstUnequalTuple(A, levels, columns);
  std::string symbols = "(";
  for (std::size_t i = 0; i < first.symbols.size(); ++i)
    symbols += std::to_string(first.symbols[i]) + (i + 1 < first.symbols.size() ? "," : ")");
  oaprintf("the number of times %s = %s.\n", columnList(columns).c_str(), symbols.c_str());
  oaprintf("This happened in %llu rows, it should have happened in %llu rows.\n", first.count,
           static_cast<unsigned long long>(N / Q));
}

} // namespace

int OA_str0_mixed(const std::vector<int> &levels, const matrix<int> &A, int verbose) {
  if (!levelsFit(levels, A, verbose))
    return 0;
  const std::uint64_t N = A.getRows(), k = A.getCols();
  // Columns form the outer loop, so the exception reported is the topmost one in the leftmost
  // offending column.
  for (std::uint64_t j = 0; j < k; ++j)
    for (std::uint64_t i = 0; i < N; ++i) {
      const int value = A(i, j);
      if (value < 0 || value >= levels[j]) {
        if (verbose >= 2) {
          oaprintf("Array is not even of strength 0, that is there are elements\n");
          oaprintf("outside the levels 0 through s-1 of their columns.\n");
          oaprintf("The first exception is A[%llu,%llu] = %d, where column %llu has s = %d levels.\n",
                   static_cast<unsigned long long>(i), static_cast<unsigned long long>(j), value,
                   static_cast<unsigned long long>(j), levels[j]);
        }
        return 0;
      }
    }
  if (verbose >= 2)
    oaprintf("The array has strength (at least) 0.\n");
  return 1;
}

// Returns 1 or 0 for a single t. Only t = 0 scans the elements against their levels in this
// function; OA_strength_mixed makes that scan before it asks for t = 1.
int OA_strt_mixed(const std::vector<int> &levels, const matrix<int> &A, int t, int verbose) {
  if (t < 0) {
    if (verbose >= 1) {
      oaprintf("Don't know how to verify strength %d.  It doesn't\n", t);
      oaprintf("make sense.\n");
    }
    return 0;
  }
  if (t == 0)
    return OA_str0_mixed(levels, A, verbose);
  if (!levelsFit(levels, A, verbose))
    return 0;
  const long long k = static_cast<long long>(A.getCols());
  if (!detail::enoughColumns(k, t, verbose))
    return 0;
  const double work = workOf(levels, A.getRows(), t);
  if (verbose >= 1)
    OA_strworkcheck(work, t);
  // Progress lines appear only when the estimate exceeds ten million; for smaller jobs columnDone
  // does nothing.
  const bool progress = work > 10000000 && verbose >= 1;
  const auto columnDone = [&](long long c) {
    if (progress)
      oaprintf("No violation of strength %d involves column %lld.\n", t, c);
  };
  std::vector<long long> columns;
  // A false result means a violation was found, and columns then holds the combination that
  // reportUnbalanced explains.
  if (!counting::firstUnbalanced(A, levels, t, counting::workers(), columns, columnDone)) {
    if (verbose >= 2)
      reportUnbalanced(levels, A, t, columns);
    return 0;
  }
  return counting::closeBalanced(k, t, verbose, columnDone);
}

// Leaves -1 in *str when strength 0 already fails, otherwise the last t that passed. Stopping at
// the first failure is enough, since strength t implies every lower strength.
void OA_strength_mixed(const std::vector<int> &levels, const matrix<int> &A, int *str, int verbose) {
  *str = -1;
  if (OA_str0_mixed(levels, A, verbose) != 1)
    return;
  *str = 0;
  for (int t = 1; t < INT_MAX && OA_strt_mixed(levels, A, t, verbose) == 1; ++t)
    *str = t;
}

// Takes the largest symbol plus one per column, so 0, 2, 1 gives 3 levels; a top level that never
// occurs in the array is not noticed.
std::vector<int> inferLevels(const matrix<int> &A) {
  const std::uint64_t N = A.getRows(), k = A.getCols();
  std::vector<int> levels(static_cast<std::size_t>(k), INT_MIN);
  for (std::uint64_t i = 0; i < N; ++i)
    for (std::uint64_t j = 0; j < k; ++j)
      levels[j] = std::max(levels[j], A(i, j));
  // A column without rows still holds INT_MIN and, like one with only negative entries, becomes 1.
  // INT_MAX stays as it is because adding one would overflow; OA_str0_mixed then rejects that
  // element.
  for (int &s : levels)
    s = s < 0 ? 1 : (s == INT_MAX ? INT_MAX : s + 1);
  return levels;
}

} // namespace oastrength
} // namespace oalib
