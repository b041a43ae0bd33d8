// Fitting a request into a base array.  The factors of R whose levels are
// powers of the base's prime up to its simple level go to the simple
// columns (p-level ones to columns expanded by the saturated array where
// that saves columns: strength 2 only), the rest, and what the simple
// columns cannot hold, to the special column, collapsed to one factor or
// expanded by a design for them whose runs divide its levels.
#include <algorithm>
#include <numeric>

#include "base/cancel.h"
#include "base/saturate.h"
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
  // other: the factors no simple column serves; big: the powers p^e, e >= 2,
  // that one serves, increasing; small: the p-level factors.
  Request other, big;
  std::int64_t small = 0, bigCount = 0;
  for (const auto &level : s.R) {
    const int f = level.first;
    if (primes::primeOf(f) != p || b.simple % f != 0)
      other.push_back(level);
    else if (f == p)
      small += level.second;
    else {
      big.push_back(level);
      bigCount += level.second;
    }
  }
  int E = 0;
  for (int x = b.simple; x > 1; x /= p)
    ++E;
  const std::int64_t g = expansionWidth(p, E);
  const std::int64_t total = factors(s.R);
  // The simple columns in use when x of them are expanded.
  auto columnsUsed = [g](std::int64_t kept, std::int64_t held, std::int64_t x) {
    return kept + x + std::max<std::int64_t>(0, held - x * g);
  };
  // The fewest factors moved to the special column: those the simple columns cannot hold.
  for (std::int64_t moved = std::max<std::int64_t>(0, bigCount - b.count); moved <= bigCount; ++moved) {
    if ((moved & 1023) == 0)
      pollCancel();
    const std::int64_t kept = bigCount - moved;
    const std::int64_t held = std::min(small, mulSaturated(b.count - kept, g));
    // The special column's factors: the others, the smallest moved powers
    // and the p-level factors the simple columns do not hold.
    Request sub = other;
    std::int64_t left = moved;
    for (std::size_t i = 0; i < big.size() && left > 0; ++i) {
      const std::int64_t n = std::min(left, big[i].second);
      add(sub, big[i].first, n);
      left -= n;
    }
    if (small > held)
      add(sub, p, small - held);
    const std::int64_t subCount = factors(sub);
    // A special column that would hold every factor is no better than a
    // design for them alone, which has fewer runs.
    if (subCount > 0 && (b.special == 0 || subCount == total))
      return;
    if (subCount > 0 && !mayHold(sub, b.special))
      continue;
    NodePtr inner;
    if (subCount > 1 || (subCount == 1 && b.special % sub[0].first != 0)) {
      inner = best(sub, b.special);
      if (!inner)
        continue;
    }
    // x expanded simple columns hold x*g p-level factors; the rest take a
    // column each: the least x that fits, where the count falls by g - 1
    // per expanded column until the p-level factors are all held.
    std::int64_t x = 0;
    if (columnsUsed(kept, held, 0) > b.count) {
      x = std::max<std::int64_t>(0, (kept + held - b.count + g - 2) / (g - 1) - 1);
      while (columnsUsed(kept, held, x) > b.count)
        ++x;
    }
    const int used = static_cast<int>(columnsUsed(kept, held, x));
    std::vector<std::string> methods;
    if (x > 0)
      methods.push_back(text::expanded(x, b.simple, g, p));
    if (inner)
      methods.push_back(text::blockExpanded(b.special, inner->runs, text::summary(inner->base, inner->methods)));
    // Collapsed: factors below the simple level in a column of their own,
    // and a single factor below the special level.
    std::int64_t collapsed = 0;
    left = moved;
    for (const auto &level : big) {
      const std::int64_t skipped = std::min(left, level.second);
      left -= skipped;
      if (level.first < b.simple)
        collapsed += level.second - skipped;
    }
    if (b.simple > p)
      collapsed += std::max<std::int64_t>(0, held - x * g);
    if (subCount == 1 && !inner && sub[0].first < b.special)
      ++collapsed;
    if (collapsed > 0)
      methods.push_back(text::collapsed(collapsed));
    const Request R = s.R;
    const Base base = b;
    const bool asBuilt = b.registered && b.special == 0 && x == 0 && !inner && collapsed == 0;
    offer(s, {b.runs, b.text, methods, [R, base, used, x, p, E, inner] {
                mixed::MixedArray m = base.make(used);
                const int first = base.special > 0 ? 1 : 0;
                if (m.levels.size() != static_cast<std::size_t>(first + used)) {
                  std::vector<int> keep(static_cast<std::size_t>(first + used));
                  std::iota(keep.begin(), keep.end(), 0);
                  m = mixed::selectColumns(m, keep);
                }
                if (x > 0) { // the last x simple columns
                  std::vector<int> cols(static_cast<std::size_t>(x));
                  std::iota(cols.begin(), cols.end(), first + used - static_cast<int>(x));
                  m = mixed::expandColumns(m, cols, arrays::saturated(p, E));
                }
                if (inner) {
                  if (inner->runs < base.special)
                    m = mixed::collapseColumn(m, 0, static_cast<int>(inner->runs));
                  m = mixed::expandColumn(m, 0, inner->build());
                }
                return fitColumns(m, expanded(R));
              },
              asBuilt});
    return;
  }
}

} // namespace plan
} // namespace select
} // namespace oalib
