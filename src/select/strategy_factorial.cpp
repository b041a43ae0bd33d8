// The full factorial of the request: strength k, always a plan while its
// runs fit.
#include "base/saturate.h"
#include "galois/primes.h"
#include "select/planner.h"
#include "select/plantext.h"

namespace oalib {
namespace select {
namespace plan {

void Planner::fullFactorial(Search &s) {
  std::int64_t runs = 1;
  for (int f : s.R)
    runs = mulSaturated(runs, f);
  const Request R = s.R;
  offer(s, {runs, text::fullFactorial(R), {}, [R] { return mixed::fullFactorial(R); }});
}

} // namespace plan
} // namespace select
} // namespace oalib
