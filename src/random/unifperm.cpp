#include "random/unifperm.h"

#include <cstddef>
#include <new>

#include "random/ranks.h"

namespace oalib {
namespace rutils {

void unifperm(std::vector<int> &pi, int q, RUnif &generator) {
  // A negative number of symbols is no size at all: refused as an
  // allocation failure before the generator or pi change.
  if (q < 0)
    throw std::bad_alloc();
  std::vector<double> x(static_cast<std::size_t>(q), 0.0);
  generator.runif(x, q);
  findranks_zero(x, pi);
}

} // namespace rutils
} // namespace oalib
