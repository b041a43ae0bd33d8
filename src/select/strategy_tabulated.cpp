// The tabulated mixed arrays (construct/tabulated.h, Kind::mixedArray) as
// bases: the request's factors go to columns whose levels they divide,
// collapsed where they are smaller, and a column whose level has several
// primes (6 = 2 x 3) may first be expanded by the full factorial of its
// prime-power parts, which keeps strength 2.  The fewest expansions that let
// every factor find a column of its own are used.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <numeric>

#include "galois/primes.h"
#include "mixed/expand.h"
#include "select/arrays.h"
#include "select/fit.h"
#include "select/planner.h"
#include "select/plantext.h"

namespace oalib {
namespace select {
namespace plan {

namespace {

// Whether every factor of R can have a column of its own whose level it
// divides (Hall's condition over the sets of distinct factor levels).
bool columnsServe(const std::vector<int> &columns, const Request &kinds) {
  if (factors(kinds) > static_cast<std::int64_t>(columns.size()) || kinds.size() > 20)
    return false;
  for (std::uint32_t set = 1; set < (std::uint32_t{1} << kinds.size()); ++set) {
    std::int64_t needed = 0, served = 0;
    for (std::size_t i = 0; i < kinds.size(); ++i)
      if (set >> i & 1)
        needed += kinds[i].second;
    for (int level : columns)
      for (std::size_t i = 0; i < kinds.size(); ++i)
        if ((set >> i & 1) && level % kinds[i].first == 0) {
          ++served;
          break;
        }
    if (needed > served)
      return false;
  }
  return true;
}

// The full factorial of the prime-power parts of s (6: 2^1 3^1).
std::vector<int> partsOf(int s) {
  std::vector<int> parts;
  for (const auto &part : primes::primeParts(s))
    parts.push_back(part.second);
  return parts;
}

} // namespace

void Planner::tabulatedBases(Search &s) {
  for (const tabulated::Table *table : arrays::tabulatedArrays()) {
    const int runs = table->rows;
    if (runs > bound(s) || (s.limit > 0 && s.limit % runs != 0))
      continue;
    const std::vector<int> levels = tabulated::columnLevels(*table);
    std::vector<int> composite;
    for (int j = 0; j < static_cast<int>(levels.size()); ++j)
      if (partsOf(levels[j]).size() > 1)
        composite.push_back(j);
    for (std::size_t x = 0; x <= composite.size(); ++x) {
      std::vector<int> columns;
      std::map<int, std::int64_t> split; // level -> columns expanded
      for (int j = 0; j < static_cast<int>(levels.size()); ++j)
        if (std::find(composite.begin(), composite.begin() + static_cast<std::ptrdiff_t>(x), j) !=
            composite.begin() + static_cast<std::ptrdiff_t>(x)) {
          ++split[levels[j]];
          for (int part : partsOf(levels[j]))
            columns.push_back(part);
        } else {
          columns.push_back(levels[j]);
        }
      if (!columnsServe(columns, s.R))
        continue;
      std::vector<std::string> methods;
      for (const auto &e : split)
        methods.push_back(text::factorialExpanded(e.second, e.first, mixed::levelText(partsOf(e.first))));
      // Factors beyond the columns of their own level take larger ones.
      std::map<int, std::int64_t> exact;
      for (int level : columns)
        ++exact[level];
      std::int64_t collapsed = 0;
      for (const auto &level : s.R)
        collapsed += std::max<std::int64_t>(0, level.second - exact[level.first]);
      if (collapsed > 0)
        methods.push_back(text::collapsed(collapsed));
      std::vector<int> sorted = levels;
      std::sort(sorted.begin(), sorted.end());
      const std::vector<int> R = expanded(s.R);
      const std::vector<int> toExpand(composite.begin(), composite.begin() + static_cast<std::ptrdiff_t>(x));
      offer(s, {runs, text::tabulatedArray(runs, mixed::levelText(sorted)), methods, [R, table, toExpand] {
                  mixed::MixedArray m = arrays::tabulatedArray(*table);
                  // From the last, so that the earlier column numbers stay.
                  for (auto j = toExpand.rbegin(); j != toExpand.rend(); ++j)
                    m = mixed::expandColumn(m, *j, mixed::fullFactorial(partsOf(m.levels[*j])));
                  // Smaller levels first: the matching takes the column of a
                  // factor's own level before a larger one.
                  std::vector<int> order(m.levels.size());
                  std::iota(order.begin(), order.end(), 0);
                  std::stable_sort(order.begin(), order.end(),
                                   [&m](int a, int b) { return m.levels[a] < m.levels[b]; });
                  return fitColumns(mixed::selectColumns(m, order), R);
                }});
      break;
    }
  }
}

} // namespace plan
} // namespace select
} // namespace oalib
