// The registered symmetric constructions at a prime power q = p^E (E at
// least the largest exponent of the request), when every level of the
// request is a power of p: the request fitted into its q-level columns
// (cover), collapsed or expanded into p-level columns by the saturated
// arrays.  Keeps the strength of the construction when nothing is expanded.
#include <algorithm>
#include <climits>

#include "base/saturate.h"
#include "construct/registry.h"
#include "galois/primes.h"
#include "select/arrays.h"
#include "select/planner.h"
#include "select/plantext.h"
#include "select/selector.h"

namespace oalib {
namespace select {
namespace plan {

void Planner::symmetricBases(Search &s) {
  const int p = primes::primeOf(s.R.back());
  if (p == 0)
    return;
  int E0 = 0, big = 0, small = 0;
  for (int f : s.R) {
    if (primes::primeOf(f) != p)
      return;
    int e = 0;
    for (int x = f; x > 1; x /= p)
      ++e;
    E0 = std::max(E0, e);
    (f == p ? small : big)++;
  }
  for (int E = E0;; ++E) {
    const std::int64_t q = ipowSaturated(p, E);
    if (q > INT_MAX || q * q > bound(s))
      return;
    if (!registry::fieldExists(p, E))
      continue;
    const int g = expansionWidth(p, E);
    std::vector<int> widths = {std::max({big + (small + g - 1) / g, t, 1})};
    if (s.limit > 0) // the saturated array of limit runs, where one exists
      widths.push_back(static_cast<int>(std::max<std::int64_t>(widths[0], (s.limit - 1) / (q - 1))));
    for (int k : widths)
      for (const Candidate &c : candidates(k, static_cast<int>(q), t, nullptr, static_cast<int>(bound(s)))) {
        const int Q = static_cast<int>(q);
        cover(s, {c.runs, text::registered(registry::describe(*registry::find(c.construction), c.int1), q), 0, Q,
                  c.maxColumns, [c, Q](int ncol) { return arrays::registered(c, Q, ncol); }});
      }
  }
}

} // namespace plan
} // namespace select
} // namespace oalib
