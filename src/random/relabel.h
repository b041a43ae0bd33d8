// Relabelling the symbols of a design: each column's symbols 0 ... q-1 are
// replaced through its own uniform random permutation (rutils::unifperm).
#ifndef OALIB_RANDOM_RELABEL_H
#define OALIB_RANDOM_RELABEL_H

#include "base/matrix.h"
#include "random/runif.h"

namespace oalib {
namespace rutils {

// Draws ncol permutations of 0 ... q-1 from rng, column after column, q
// values each, then replaces every symbol s of column c in the first nrow
// rows of A by permutation c at s (nrow, ncol within A).  Throws
// std::bad_alloc for q < 0 and std::runtime_error "oarand: the symbol ... is
// outside 0 ... q-1 for q = ..." for a symbol outside 0 ... q-1, both before
// any draw and with A untouched; prints only what rng prints.
void relabelSymbols(matrix<int> &A, int nrow, int ncol, int q, RUnif &rng);

} // namespace rutils
} // namespace oalib

#endif
