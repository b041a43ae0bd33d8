#include "rinterface/oarutils.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <new>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "base/admission.h"
#include "random/symbolranks.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace oarutils {

namespace {

// Draws handed to the ranker at a time.
constexpr std::size_t drawBlock = std::size_t{1} << 16;

int toRDimension(std::uint64_t count) {
  if (count > static_cast<std::uint64_t>(INT_MAX))
    throw std::length_error("The design has more rows or columns than an R matrix can hold.");
  return static_cast<int>(count);
}

// Asks the kernel to back the untouched block with huge pages, so that the
// first writes to a large matrix fault once per 2 MB instead of once per 4 KB.
// Only the whole huge pages inside the block are advised; this is advice and
// changes no contents.
void adviseHugePages(void *block, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr std::uintptr_t huge = std::uintptr_t{1} << 21;
  const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(block) + huge - 1) & ~(huge - 1);
  const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(huge - 1);
  if (end > begin)
    madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)block;
  (void)bytes;
#endif
}

// An R integer matrix with uninitialised cells.  An R error raised by the
// allocation is turned into Rcpp::LongjumpException so that the C++ frames
// above unwind normally.
SEXP allocateIntegerMatrix(int rows, int cols) {
  SEXP fresh = Rcpp::unwindProtect([rows, cols] { return Rf_allocMatrix(INTSXP, rows, cols); });
  adviseHugePages(INTEGER(fresh), static_cast<std::size_t>(XLENGTH(fresh)) * sizeof(int));
  return fresh;
}

// to[i + rows * j] = from[i * cols + j], in square tiles that fit the cache,
// so that neither the strided reads nor the strided writes miss on every cell.
void transposeInto(const int *from, R_xlen_t rows, R_xlen_t cols, int *to) {
  constexpr R_xlen_t tile = 16;
  for (R_xlen_t i0 = 0; i0 < rows; i0 += tile) {
    const R_xlen_t i1 = std::min(i0 + tile, rows);
    for (R_xlen_t j0 = 0; j0 < cols; j0 += tile) {
      const R_xlen_t j1 = std::min(j0 + tile, cols);
      for (R_xlen_t j = j0; j < j1; ++j) {
        const int *source = from + i0 * cols + j;
        int *target = to + j * rows;
        for (R_xlen_t i = i0; i < i1; ++i, source += cols)
          target[i] = *source;
      }
    }
  }
}

// Every cell must be a symbol 0 ... q-1, since it indexes the rank vector.
void checkSymbols(const int *cells, R_xlen_t count, int q) {
  for (R_xlen_t i = 0; i < count; ++i)
    if (cells[i] < 0 || cells[i] >= q) {
      std::ostringstream msg;
      msg << "Cannot randomize the design: it holds the symbol ";
      if (cells[i] == NA_INTEGER)
        msg << "NA";
      else
        msg << cells[i];
      msg << ", outside 0 ... q-1 for q = " << q << ".";
      throw std::runtime_error(msg.str());
    }
}

} // namespace

MatrixShape matrixShape(SEXP object) {
  if (!Rf_isMatrix(object))
    throw not_a_matrix();
  const int *dims = INTEGER(Rf_getAttrib(object, R_DimSymbol));
  return MatrixShape{dims[0], dims[1]};
}

void convertToIntegerMatrix(const oalib::matrix<int> &A, Rcpp::IntegerMatrix &target) {
  const int nr = toRDimension(A.getRows());
  const int nc = toRDimension(A.getCols());
  const MatrixShape shape = matrixShape(target);
  if (shape.rows != nr || shape.cols != nc)
    target = Rcpp::IntegerMatrix(allocateIntegerMatrix(nr, nc));
  transposeInto(A.data(), nr, nc, INTEGER(target));
}

void randomizeOA(Rcpp::IntegerMatrix &A, int q) {
  Rcpp::RNGScope scope;
  const MatrixShape shape = matrixShape(A);
  if (q < 0)
    throw std::bad_alloc();
  int *cells = INTEGER(A);
  const std::size_t rows = static_cast<std::size_t>(shape.rows);
  const R_xlen_t count = static_cast<R_xlen_t>(shape.rows) * shape.cols;
  checkSymbols(cells, count, q);
  const int largest = count > 0 ? *std::max_element(cells, cells + count) : -1;
  oalib::admitMemory(randomizationBytes(static_cast<std::uint64_t>(largest + 1), rows), "The randomization");

  // Column after column, q draws each, in blocks: symbol s becomes the rank
  // of the column's draw s among its q draws.
  Rcpp::stats::UnifGenerator__0__1 uniform;
  std::vector<double> block(drawBlock);
  oalib::rutils::ColumnRanker ranker;
  for (int c = 0; c < shape.cols; ++c) {
    int *column = cells + static_cast<R_xlen_t>(c) * shape.rows;
    ranker.start(column, rows, 1, q);
    for (int done = 0; done < q;) {
      const int piece = std::min(q - done, static_cast<int>(block.size()));
      for (int i = 0; i < piece; ++i)
        block[static_cast<std::size_t>(i)] = uniform();
      ranker.take(block.data(), static_cast<std::size_t>(piece));
      done += piece;
    }
    for (std::size_t r = 0; r < rows; ++r)
      column[r] = ranker.relabelled(column[r]);
  }
}

std::uint64_t randomizationBytes(std::uint64_t top, std::uint64_t rows) {
  return oalib::addBytes(oalib::rutils::ColumnRanker::bytesFor(top, rows), sizeof(double) * drawBlock);
}

void expectRCopy(oalib::COrthogonalArray &oa, int q, bool randomize) {
  const std::uint64_t symbols = q > 0 ? static_cast<std::uint64_t>(q) : 0;
  oa.expectAlongside(sizeof(int), randomize ? randomizationBytes(symbols, symbols) : 0);
}

} // namespace oarutils
