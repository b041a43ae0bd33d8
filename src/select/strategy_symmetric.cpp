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
  const int p = primes::primeOf(s.R.back().first);
  if (p == 0)
    return;
  int E0 = 0;
  std::int64_t big = 0, small = 0;
  for (const auto &level : s.R) {
    const int f = level.first;
    if (primes::primeOf(f) != p)
      return;
    int e = 0;
    for (int x = f; x > 1; x /= p)
      ++e;
    E0 = std::max(E0, e);
    (f == p ? small : big) += level.second;
  }
  for (int E = E0;; ++E) {
    const std::int64_t q = ipowSaturated(p, E);
    if (q > INT_MAX || q * q > bound(s))
      return;
    if (!registry::fieldExists(p, E))
      continue;
    const int g = expansionWidth(p, E);
    const std::int64_t width = std::max<std::int64_t>({big + (small + g - 1) / g, t, 1});
    // Any OA(N, width, q, t >= 2) has N >= 1 + width (q - 1) (Rao 1947), a
    // multiple of q^2: none may be within the bound.
    if (t >= 2) {
      const std::int64_t rao = addSaturated(1, mulSaturated(width, q - 1));
      if (mulSaturated((rao + q * q - 1) / (q * q), q * q) > bound(s))
        continue;
    }
    std::vector<int> widths = {static_cast<int>(std::min<std::int64_t>(width, INT_MAX))};
    if (s.limit > 0) // the saturated array of limit runs, where one exists
      widths.push_back(static_cast<int>(std::max<std::int64_t>(widths[0], (s.limit - 1) / (q - 1))));
    for (int k : widths)
      for (const Candidate &c : candidates(k, static_cast<int>(q), t, nullptr, static_cast<int>(bound(s)))) {
        const int Q = static_cast<int>(q);
        cover(s, {c.runs, text::registered(registry::describe(*registry::find(c.construction), c.int1), q), 0, Q,
                  c.maxColumns, [c, Q](int ncol) { return arrays::registered(c, Q, ncol); }, true});
      }
  }
}

} // namespace plan
} // namespace select
} // namespace oalib
