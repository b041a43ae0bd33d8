#include "random/relabel.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "random/unifperm.h"

namespace oalib {
namespace rutils {

namespace {

// Every symbol must index the permutations: the design is refused, untouched,
// when one lies outside 0 ... q-1 (with q = 0 every symbol does).
void requireSymbols(const matrix<int> &A, int nrow, int ncol, int q) {
  for (int r = 0; r < nrow; ++r) {
    const int *row = A.row(static_cast<std::uint64_t>(r));
    for (int c = 0; c < ncol; ++c)
      if (row[c] < 0 || row[c] >= q) {
        std::ostringstream msg;
        msg << "oarand: the symbol " << row[c] << " in row " << r << ", column " << c
            << " (counted from 0) is outside 0 ... q-1 for q = " << q << ".";
        throw std::runtime_error(msg.str());
      }
  }
}

} // namespace

void relabelSymbols(matrix<int> &A, int nrow, int ncol, int q, RUnif &rng) {
  // A negative symbol count is no size for the permutations: an allocation
  // failure, before the design changes.
  if (q < 0)
    throw std::bad_alloc();
  requireSymbols(A, nrow, ncol, q);

  // The permutations are drawn column after column, q values each, and then
  // applied in one pass over the rows: permutations[c][s] is the new symbol
  // of column c for the old symbol s.
  std::vector<std::vector<int>> permutations(static_cast<std::size_t>(ncol > 0 ? ncol : 0));
  for (auto &permutation : permutations)
    unifperm(permutation, q, rng);
  for (int r = 0; r < nrow; ++r) {
    int *row = A.row(static_cast<std::uint64_t>(r));
    for (int c = 0; c < ncol; ++c)
      row[c] = permutations[static_cast<std::size_t>(c)][static_cast<std::size_t>(row[c])];
  }
}

} // namespace rutils
} // namespace oalib
