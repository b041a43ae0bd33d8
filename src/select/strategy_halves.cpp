// Addelman and Kempthorne's OA(2q^akn, ...) (registry family addelkempn)
// with its two halves as a 2-level column, or that column merged with x0
// into a 2q-level one: strength 2.
#include "base/saturate.h"
#include "construct/registry.h"
#include "galois/primes.h"
#include "mixed/blockcolumn.h"
#include "mixed/merge.h"
#include "select/arrays.h"
#include "select/planner.h"
#include "select/plantext.h"

namespace oalib {
namespace select {
namespace plan {

void Planner::blockBases(Search &s) {
  const registry::Family *family = registry::find("addelkempn");
  if (!family)
    return;
  for (int p : primesOf(s.R))
    for (int E = 1;; ++E) {
      const std::int64_t q = ipowSaturated(p, E);
      if (mulSaturated(2 * q, q) > bound(s))
        break;
      if ((p == 2 && q > 4) || !registry::fieldExists(p, E))
        continue;
      const int Q = static_cast<int>(q);
      for (int akn = 2;; ++akn) {
        const std::int64_t runs = mulSaturated(2, ipowSaturated(Q, akn));
        if (runs > bound(s))
          break;
        const std::int64_t cols = family->maxColumns(Q, akn);
        const std::string text = text::registered(registry::describe(*family, akn), q);
        cover(s, {runs, text::halves(text), 2, Q, cols, [Q, akn](int ncol) {
                    return mixed::addBlockColumn(arrays::addelkempn(akn, Q, ncol), 2, 2);
                  }});
        cover(s, {runs, text::halvesMerged(text, q), 2 * Q, Q, cols - 1, [Q, akn](int ncol) {
                    return mixed::mergeColumns(mixed::addBlockColumn(arrays::addelkempn(akn, Q, ncol + 1), 2, 2), {0, 1},
                                               2);
                  }});
      }
    }
}

} // namespace plan
} // namespace select
} // namespace oalib
