#include "random/relabel.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "base/admission.h"
#include "random/symbolranks.h"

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

// Draws handed to the ranker at a time.
constexpr std::size_t kBlock = std::size_t{1} << 16;

} // namespace

void relabelSymbols(matrix<int> &A, int nrow, int ncol, int q, RUnif &rng) {
  // A negative symbol count is no size for the permutations: an allocation
  // failure, before the design changes.
  if (q < 0)
    throw std::bad_alloc();
  requireSymbols(A, nrow, ncol, q);
  const std::size_t rows = static_cast<std::size_t>(nrow > 0 ? nrow : 0);
  int largest = -1;
  for (std::size_t r = 0; r < rows; ++r) {
    const int *row = A.row(r);
    for (int c = 0; c < ncol; ++c)
      largest = std::max(largest, row[c]);
  }
  std::vector<double> block;
  admitMemory(addBytes(ColumnRanker::bytesFor(static_cast<std::uint64_t>(largest + 1), rows),
                       sizeof(double) * kBlock),
              "The randomization");
  block.resize(kBlock);

  // Column after column, q values each: symbol s of column c becomes the
  // rank of the column's draw s among its q draws.
  ColumnRanker ranker;
  for (int c = 0; c < ncol; ++c) {
    int *cells = rows > 0 ? A.row(0) + c : nullptr;
    const std::size_t stride = A.getCols();
    ranker.start(cells, rows, stride, q);
    rng.runifPieces(q, block, [&ranker](const double *draws, std::size_t n) { ranker.take(draws, n); });
    for (std::size_t r = 0; r < rows; ++r)
      cells[r * stride] = ranker.relabelled(cells[r * stride]);
  }
}

} // namespace rutils
} // namespace oalib
