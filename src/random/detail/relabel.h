// Relabelling the symbols of a design: each column's symbols 0 ... q-1 are
// replaced through its own uniform random permutation (as rutils::unifperm
// draws it).
#ifndef OALIB_RANDOM_RELABEL_H
#define OALIB_RANDOM_RELABEL_H

#include "base/matrix.h"
#include "random/runif.h"

#include <vector>

namespace oalib {
namespace rutils {

// Column after column draws q values from rng (as one runif call of q
// values each) and replaces every symbol s of column c in the first nrow
// rows of A by the rank of draw s among the column's q draws, ties by draw
// order: the permutation rutils::unifperm would draw, applied.  Buffers are
// sized by the largest symbol present, not by q (symbolranks.h).  Throws,
// before any draw and with A untouched: std::bad_alloc for q < 0,
// std::runtime_error "oarand: the symbol ... is outside 0 ... q-1 for q =
// ..." for a symbol outside 0 ... q-1, MemoryRefused when the buffers cannot
// fit; Cancelled when the poll says stop (A then partly relabelled).  Prints
// only what rng prints.
void relabelSymbols(matrix<int> &A, int nrow, int ncol, int q, RUnif &rng);

// The same for mixed levels: column c (c < levels.size() <= the columns of
// A) has the symbols 0 ... levels[c]-1 and draws levels[c] values, so that
// equal levels q give exactly the stream and result of the call above.
// Throws, before any draw and with A untouched: std::invalid_argument for
// more levels than columns, std::bad_alloc for a negative level, std::runtime_error "oarand: the symbol ... is outside
// 0 ... s-1 for the column's s = ..." for a symbol outside its column's
// range, MemoryRefused and Cancelled as above.
void relabelSymbols(matrix<int> &A, int nrow, const std::vector<int> &levels, RUnif &rng);

} // namespace rutils
} // namespace oalib

#endif
