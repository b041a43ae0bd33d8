#include "random/detail/relabel.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "base/admission.h"
#include "random/detail/symbolranks.h"

namespace oalib {
namespace rutils {

namespace {

// Every symbol must index its column's permutation: the design is refused,
// untouched, when one lies outside 0 ... s-1 for its column's s (with s = 0
// every symbol does).  levelOf(c) is column c's s.
template <class LevelOf>
void requireSymbols(const matrix<int> &A, int nrow, int ncol, LevelOf levelOf, bool mixed) {
  for (int r = 0; r < nrow; ++r) {
    const int *row = A.row(static_cast<std::uint64_t>(r));
    for (int c = 0; c < ncol; ++c)
      if (row[c] < 0 || row[c] >= levelOf(c)) {
        std::ostringstream msg;
        msg << "oarand: the symbol " << row[c] << " in row " << r << ", column " << c
            << " (counted from 0) is outside 0 ... " << (mixed ? "s-1 for the column's s = " : "q-1 for q = ")
            << levelOf(c) << ".";
        throw std::runtime_error(msg.str());
      }
  }
}

// Draws handed to the ranker at a time.
constexpr std::size_t kBlock = std::size_t{1} << 16;

// Column after column, levelOf(c) values each: symbol s of column c becomes
// the rank of the column's draw s among its draws.  The symbols are checked.
template <class LevelOf> void relabelColumns(matrix<int> &A, int nrow, int ncol, LevelOf levelOf, RUnif &rng) {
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
  ColumnRanker ranker;
  for (int c = 0; c < ncol; ++c) {
    int *cells = rows > 0 ? A.row(0) + c : nullptr;
    const std::size_t stride = A.getCols();
    const int q = levelOf(c);
    ranker.start(cells, rows, stride, q);
    rng.runifPieces(q, block, [&ranker](const double *draws, std::size_t n) { ranker.take(draws, n); });
    for (std::size_t r = 0; r < rows; ++r)
      cells[r * stride] = ranker.relabelled(cells[r * stride]);
  }
}

} // namespace

void relabelSymbols(matrix<int> &A, int nrow, int ncol, int q, RUnif &rng) {
  // A negative symbol count is no size for the permutations: an allocation
  // failure, before the design changes.
  if (q < 0)
    throw std::bad_alloc();
  const auto levelOf = [q](int) { return q; };
  requireSymbols(A, nrow, ncol, levelOf, false);
  relabelColumns(A, nrow, ncol, levelOf, rng);
}

void relabelSymbols(matrix<int> &A, int nrow, const std::vector<int> &levels, RUnif &rng) {
  if (levels.size() > A.getCols())
    throw std::invalid_argument("relabelSymbols: more levels than the design has columns.");
  for (int s : levels)
    if (s < 0)
      throw std::bad_alloc();
  const int ncol = static_cast<int>(levels.size());
  const auto levelOf = [&levels](int c) { return levels[static_cast<std::size_t>(c)]; };
  requireSymbols(A, nrow, ncol, levelOf, true);
  relabelColumns(A, nrow, ncol, levelOf, rng);
}

} // namespace rutils
} // namespace oalib
