// The full factorial of the request: strength k, always a plan while its
// runs fit.
#include <algorithm>
#include <climits>

#include "base/saturate.h"
#include "galois/primes.h"
#include "select/planner.h"
#include "select/plantext.h"

namespace oalib {
namespace select {
namespace plan {

void Planner::fullFactorial(Search &s) {
  std::int64_t runs = 1;
  for (const auto &level : s.R)
    runs = mulSaturated(
        runs, ipowSaturated(level.first, static_cast<int>(std::min<std::int64_t>(level.second, INT_MAX))));
  const Request R = s.R;
  offer(s, {runs, text::fullFactorial(levelText(R)), {}, [R] { return mixed::fullFactorial(expanded(R)); }});
}

} // namespace plan
} // namespace select
} // namespace oalib
