// Fitting a request into a base array.  The factors of R whose levels are
// powers of the base's prime up to its simple level go to the simple
// columns (p-level ones to columns expanded by the saturated array where
// that saves columns: strength 2 only), the rest, and what the simple
// columns cannot hold, to the special column, collapsed to one factor or
// expanded by a design for them whose runs divide its levels.
#include <algorithm>
#include <numeric>

#include "galois/primes.h"
#include "mixed/collapse.h"
#include "mixed/expand.h"
#include "select/arrays.h"
#include "select/fit.h"
#include "select/planner.h"
#include "select/plantext.h"

namespace oalib {
namespace select {
namespace plan {

void Planner::cover(Search &s, const Base &b) {
  if (b.runs > bound(s) || (s.limit > 0 && s.limit % b.runs != 0))
    return;
  const int p = primes::primeOf(b.simple);
  Request other, big;
  std::int64_t small = 0;
  for (int f : s.R)
    if (primes::primeOf(f) != p || b.simple % f != 0)
      other.push_back(f);
    else if (f == p)
      ++small;
    else
      big.push_back(f);
  int E = 0;
  for (int x = b.simple; x > 1; x /= p)
    ++E;
  const std::int64_t g = expansionWidth(p, E);
  for (std::size_t moved = 0; moved <= big.size(); ++moved) {
    const std::int64_t kept = static_cast<std::int64_t>(big.size() - moved);
    if (kept > b.count)
      continue;
    const std::int64_t held = std::min(small, (b.count - kept) * g);
    Request sub = other;
    sub.insert(sub.end(), big.begin(), big.begin() + static_cast<std::ptrdiff_t>(moved));
    sub.insert(sub.end(), static_cast<std::size_t>(small - held), p);
    std::sort(sub.begin(), sub.end());
    // A special column that would hold every factor is no better than a
    // design for them alone, which has fewer runs.
    if (!sub.empty() && (b.special == 0 || sub.size() == s.R.size()))
      return;
    if (!sub.empty() && !mayHold(sub, b.special))
      continue;
    NodePtr inner;
    if (sub.size() > 1 || (sub.size() == 1 && b.special % sub[0] != 0)) {
      inner = best(sub, b.special);
      if (!inner)
        continue;
    }
    // x expanded simple columns hold x*g p-level factors; the rest take a column each.
    std::int64_t x = 0;
    while (kept + x + std::max<std::int64_t>(0, held - x * g) > b.count)
      ++x;
    const int used = static_cast<int>(kept + x + std::max<std::int64_t>(0, held - x * g));
    std::vector<std::string> methods;
    if (x > 0)
      methods.push_back(text::expanded(x, b.simple, g, p));
    if (inner)
      methods.push_back(text::blockExpanded(b.special, inner->runs, text::summary(inner->base, inner->methods)));
    // Collapsed: factors below the simple level in a column of their own,
    // and a single factor below the special level.
    std::int64_t collapsed = std::count_if(big.begin() + static_cast<std::ptrdiff_t>(moved), big.end(),
                                           [&b](int f) { return f < b.simple; });
    if (b.simple > p)
      collapsed += std::max<std::int64_t>(0, held - x * g);
    if (sub.size() == 1 && !inner && sub[0] < b.special)
      ++collapsed;
    if (collapsed > 0)
      methods.push_back(text::collapsed(collapsed));
    const Request R = s.R;
    const Base base = b;
    offer(s, {b.runs, b.text, methods, [R, base, used, x, p, E, inner] {
                mixed::MixedArray m = base.make(used);
                const int first = base.special > 0 ? 1 : 0;
                std::vector<int> keep(static_cast<std::size_t>(first + used));
                std::iota(keep.begin(), keep.end(), 0);
                m = mixed::selectColumns(m, keep);
                if (x > 0) {
                  const mixed::MixedArray saturated = arrays::saturated(p, E);
                  for (std::int64_t i = 0; i < x; ++i)
                    m = mixed::expandColumn(m, first + used - 1 - static_cast<int>(i), saturated);
                }
                if (inner) {
                  if (inner->runs < base.special)
                    m = mixed::collapseColumn(m, 0, static_cast<int>(inner->runs));
                  m = mixed::expandColumn(m, 0, inner->build());
                }
                return fitColumns(m, R);
              }});
    return;
  }
}

} // namespace plan
} // namespace select
} // namespace oalib
