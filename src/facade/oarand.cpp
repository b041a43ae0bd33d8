// The facade's randomizer: the generator reseeded from the four seeds, then
// the symbols of the design held relabelled column by column (random/relabel.h).
#include "facade/COrthogonalArray.h"
#include "random/relabel.h"

namespace oalib {

void COrthogonalArray::oarand(int is, int js, int ks, int ls) {
  rng.seed(is, js, ks, ls);
  rutils::relabelSymbols(A, nrow, ncol, q, rng);
}

} // namespace oalib
