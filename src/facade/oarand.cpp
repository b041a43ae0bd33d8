// The facade's randomizer: the generator reseeded from the four seeds, then
// the symbols of the design held relabelled column by column (random/detail/relabel.h).
#include "facade/COrthogonalArray.h"
#include "random/detail/relabel.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace oalib {

void COrthogonalArray::oarand(int is, int js, int ks, int ls) {
  rng.seed(is, js, ks, ls);
  rutils::relabelSymbols(A, nrow, ncol, q, rng);
}

void COrthogonalArray::oarand(const std::vector<int> &levels, int is, int js, int ks, int ls) {
  if (levels.size() != static_cast<std::size_t>(ncol))
    throw std::invalid_argument("oarand: " + std::to_string(levels.size()) + " levels for a design of " +
                                std::to_string(ncol) + " columns.");
  rng.seed(is, js, ks, ls);
  rutils::relabelSymbols(A, nrow, levels, rng);
}

} // namespace oalib
