#include "rinterface/oarutils.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <new>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "base/admission.h"
#include "base/cancel.h"
#include "base/pages.h"
#include "random/detail/symbolranks.h"
#include "strength/detail/counting.h"

#if defined(__SSE2__)
#include <emmintrin.h>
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

// An R integer matrix with uninitialised cells.  An R error raised by the
// allocation is turned into Rcpp::LongjumpException so that the C++ frames
// above unwind normally.
SEXP allocateIntegerMatrix(int rows, int cols) {
  SEXP fresh = Rcpp::unwindProtect([rows, cols] { return Rf_allocMatrix(INTSXP, rows, cols); });
  oalib::adviseHugePages(INTEGER(fresh), static_cast<std::size_t>(XLENGTH(fresh)) * sizeof(int));
  return fresh;
}

// to[i + rows * j] = from[i * cols + j] for the rows i0 ... i1-1 and the
// columns j0 ... j1-1, cell by cell.
void transposeCells(const int *from, R_xlen_t rows, R_xlen_t cols, int *to, R_xlen_t i0, R_xlen_t i1,
                    R_xlen_t j0, R_xlen_t j1) {
  for (R_xlen_t j = j0; j < j1; ++j) {
    const int *source = from + i0 * cols + j;
    int *target = to + j * rows;
    for (R_xlen_t i = i0; i < i1; ++i, source += cols)
      target[i] = *source;
  }
}

#if defined(__SSE2__)
// The 4 x 4 block at (i, j) of from, transposed in registers into to.
inline void transposeBlock4(const int *from, R_xlen_t rows, R_xlen_t cols, int *to, R_xlen_t i, R_xlen_t j) {
  const int *source = from + i * cols + j;
  const __m128i r0 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(source));
  const __m128i r1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(source + cols));
  const __m128i r2 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(source + 2 * cols));
  const __m128i r3 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(source + 3 * cols));
  const __m128i low01 = _mm_unpacklo_epi32(r0, r1);  // r0[0] r1[0] r0[1] r1[1]
  const __m128i low23 = _mm_unpacklo_epi32(r2, r3);
  const __m128i high01 = _mm_unpackhi_epi32(r0, r1); // r0[2] r1[2] r0[3] r1[3]
  const __m128i high23 = _mm_unpackhi_epi32(r2, r3);
  int *target = to + j * rows + i;
  _mm_storeu_si128(reinterpret_cast<__m128i *>(target), _mm_unpacklo_epi64(low01, low23));
  _mm_storeu_si128(reinterpret_cast<__m128i *>(target + rows), _mm_unpackhi_epi64(low01, low23));
  _mm_storeu_si128(reinterpret_cast<__m128i *>(target + 2 * rows), _mm_unpacklo_epi64(high01, high23));
  _mm_storeu_si128(reinterpret_cast<__m128i *>(target + 3 * rows), _mm_unpackhi_epi64(high01, high23));
}
#endif

// to[i + rows * j] = from[i * cols + j] for the rows i0 ... i1-1, in square
// tiles of 16 x 16 cells (two 1 KB halves that stay in the first-level
// cache), so that neither the strided reads nor the strided writes miss on
// every cell.  Inside a tile, 4 x 4 blocks are transposed in SSE2 registers
// where the processor has them; the ragged edges go cell by cell.
void transposeRows(const int *from, R_xlen_t rows, R_xlen_t cols, int *to, R_xlen_t first, R_xlen_t last) {
  constexpr R_xlen_t tile = 16;
  for (R_xlen_t i0 = first; i0 < last; i0 += tile) {
    const R_xlen_t i1 = std::min(i0 + tile, last);
    for (R_xlen_t j0 = 0; j0 < cols; j0 += tile) {
      const R_xlen_t j1 = std::min(j0 + tile, cols);
#if defined(__SSE2__)
      const R_xlen_t i4 = i0 + (i1 - i0) / 4 * 4;
      const R_xlen_t j4 = j0 + (j1 - j0) / 4 * 4;
      for (R_xlen_t i = i0; i < i4; i += 4)
        for (R_xlen_t j = j0; j < j4; j += 4)
          transposeBlock4(from, rows, cols, to, i, j);
      transposeCells(from, rows, cols, to, i0, i4, j4, j1);
      transposeCells(from, rows, cols, to, i4, i1, j0, j1);
#else
      transposeCells(from, rows, cols, to, i0, i1, j0, j1);
#endif
    }
  }
}

// The threads beside the calling one that a pass over cells cells of R
// memory is shared with: up to three for 2^22 cells and more (such passes
// are bound by memory and page faults, which four threads keep busy), none
// below.
int passHelpers(std::uint64_t cells) {
  const int hardware = static_cast<int>(std::thread::hardware_concurrency());
  return cells >= (std::uint64_t{1} << 22) ? std::max(0, std::min(3, hardware - 1)) : 0;
}

// Runs work(0) ... work(tasks - 1), each once, claimed in order by the
// calling thread and up to helpers more (fewer when the system starts fewer).
// The calling thread alone asks the cancellation poll, counting units of
// work per task; on a stop, or when a task throws, the others finish the
// task they hold and take no more, and the first exception is rethrown once
// all have stopped.  work must not call R.
void shareTasks(std::size_t tasks, int helpers, std::uint64_t unitsPerTask,
                const std::function<void(std::size_t)> &work) {
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stop{false};
  std::mutex failureLock;
  std::exception_ptr failure;
  const auto fail = [&] {
    std::lock_guard<std::mutex> hold(failureLock);
    if (!failure)
      failure = std::current_exception();
    stop = true;
  };
  const auto claim = [&](std::size_t &task) {
    return !stop.load(std::memory_order_relaxed) && (task = next.fetch_add(1)) < tasks;
  };
  std::vector<std::thread> pool;
  if (helpers > 0 && tasks > 1)
    pool = oalib::oastrength::counting::startWorkers(static_cast<int>(std::min<std::size_t>(helpers, tasks - 1)),
                                                     [&](int) {
                                                       try {
                                                         for (std::size_t task; claim(task);)
                                                           work(task);
                                                       } catch (...) {
                                                         fail();
                                                       }
                                                     });
  try {
    oalib::WorkMeter meter;
    for (std::size_t task; claim(task);) {
      meter.add(unitsPerTask);
      work(task);
    }
  } catch (...) {
    fail();
  }
  for (std::thread &t : pool)
    t.join();
  if (failure)
    std::rethrow_exception(failure);
}

// to[i + rows * j] = from[i * cols + j], in bands of 256 rows shared among
// threads.
void transposeInto(const int *from, R_xlen_t rows, R_xlen_t cols, int *to) {
  constexpr R_xlen_t band = 256;
  const std::uint64_t cells = static_cast<std::uint64_t>(rows) * static_cast<std::uint64_t>(cols);
  shareTasks(static_cast<std::size_t>((rows + band - 1) / band), passHelpers(cells),
             static_cast<std::uint64_t>(band) * static_cast<std::uint64_t>(cols), [&](std::size_t b) {
               const R_xlen_t first = static_cast<R_xlen_t>(b) * band;
               transposeRows(from, rows, cols, to, first, std::min(rows, first + band));
             });
}

// Every cell must be a symbol 0 ... q-1, since it indexes the rank vector:
// the first cell that is not is named.  Returns the largest symbol (-1 for
// no cell).  Chunks of 2^20 cells are shared among threads.
int largestSymbol(const int *cells, R_xlen_t count, int q) {
  constexpr R_xlen_t chunk = R_xlen_t{1} << 20;
  const std::size_t chunks = static_cast<std::size_t>((count + chunk - 1) / chunk);
  std::vector<int> largest(chunks, -1);
  std::vector<R_xlen_t> firstOutside(chunks, count);
  shareTasks(chunks, passHelpers(static_cast<std::uint64_t>(count)), static_cast<std::uint64_t>(chunk),
             [&](std::size_t c) {
               const R_xlen_t begin = static_cast<R_xlen_t>(c) * chunk, end = std::min(count, begin + chunk);
               // The least and the largest in one branch-free pass (NA is the
               // least int); the first cell outside is sought only in a chunk
               // that has one.
               int least = INT_MAX, most = -1;
               for (R_xlen_t i = begin; i < end; ++i) {
                 least = std::min(least, cells[i]);
                 most = std::max(most, cells[i]);
               }
               if (least < 0 || most >= q) {
                 for (R_xlen_t i = begin; i < end; ++i)
                   if (cells[i] < 0 || cells[i] >= q) {
                     firstOutside[c] = i;
                     return;
                   }
               }
               largest[c] = most;
             });
  const R_xlen_t outside = chunks > 0 ? *std::min_element(firstOutside.begin(), firstOutside.end()) : count;
  if (outside < count) {
    std::ostringstream msg;
    msg << "Cannot randomize the design: it holds the symbol ";
    if (cells[outside] == NA_INTEGER)
      msg << "NA";
    else
      msg << cells[outside];
    msg << ", outside 0 ... q-1 for q = " << q << ".";
    throw std::runtime_error(msg.str());
  }
  return chunks > 0 ? *std::max_element(largest.begin(), largest.end()) : -1;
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

std::vector<int> integerVector(SEXP values, const char *naText) {
  const int *first = INTEGER(values);
  std::vector<int> list(first, first + Rf_xlength(values));
  for (int value : list)
    if (value == NA_INTEGER)
      throw std::runtime_error(naText);
  return list;
}

void randomizeOA(Rcpp::IntegerMatrix &A, int q) {
  Rcpp::RNGScope scope;
  const MatrixShape shape = matrixShape(A);
  if (q < 0)
    throw std::bad_alloc();
  int *cells = INTEGER(A);
  const std::size_t rows = static_cast<std::size_t>(shape.rows), cols = static_cast<std::size_t>(shape.cols);
  const R_xlen_t count = static_cast<R_xlen_t>(shape.rows) * shape.cols;
  const int largest = largestSymbol(cells, count, q);
  const std::uint64_t perColumn = randomizationBytes(static_cast<std::uint64_t>(largest + 1), rows);
  oalib::admitMemory(perColumn, "The randomization");

  // Column after column, q draws each, in blocks: symbol s becomes the rank
  // of the column's draw s among its q draws.  The draws stay in that order;
  // the passes over the cells (the symbols each column holds, then the new
  // symbols) are shared among threads for a batch of columns at a time, as
  // many (up to 64) as 64 MB of rankers beyond the first allow.
  const int helpers = passHelpers(static_cast<std::uint64_t>(count));
  std::size_t batch = 1;
  if (helpers > 0 && perColumn > 0) {
    const std::uint64_t spare = std::min<std::uint64_t>(std::uint64_t{64} << 20, oalib::availableMemory() / 2);
    batch = static_cast<std::size_t>(std::min<std::uint64_t>({cols, 64, 1 + spare / perColumn}));
  }
  Rcpp::stats::UnifGenerator__0__1 uniform;
  std::vector<double> block(drawBlock);
  std::vector<oalib::rutils::ColumnRanker> rankers(std::max<std::size_t>(batch, 1));
  const auto column = [cells, rows](std::size_t c) { return cells + c * rows; };
  for (std::size_t c0 = 0; c0 < cols; c0 += batch) {
    const std::size_t width = std::min(batch, cols - c0);
    shareTasks(width, helpers, rows, [&](std::size_t i) { rankers[i].start(column(c0 + i), rows, 1, q); });
    for (std::size_t i = 0; i < width; ++i)
      for (int done = 0; done < q;) {
        const int piece = std::min(q - done, static_cast<int>(block.size()));
        for (int d = 0; d < piece; ++d)
          block[static_cast<std::size_t>(d)] = uniform();
        rankers[i].take(block.data(), static_cast<std::size_t>(piece));
        done += piece;
      }
    shareTasks(width, helpers, rows, [&](std::size_t i) {
      int *cell = column(c0 + i);
      const oalib::rutils::ColumnRanker &ranker = rankers[i];
      for (std::size_t r = 0; r < rows; ++r)
        cell[r] = ranker.relabelled(cell[r]);
    });
  }
}

std::uint64_t randomizationBytes(std::uint64_t top, std::uint64_t rows) {
  return oalib::addBytes(oalib::rutils::ColumnRanker::bytesFor(top, rows), sizeof(double) * drawBlock);
}

void expectRCopy(oalib::COrthogonalArray &oa, int q, bool randomize) {
  const std::uint64_t symbols = q > 0 ? static_cast<std::uint64_t>(q) : 0;
  oa.expectAlongside(sizeof(int), randomize ? randomizationBytes(symbols, symbols) : 0);
}

SEXP strings(const std::vector<std::string> &texts) {
  SEXP result = PROTECT(Rf_allocVector(STRSXP, static_cast<R_xlen_t>(texts.size())));
  for (std::size_t i = 0; i < texts.size(); ++i)
    SET_STRING_ELT(result, static_cast<R_xlen_t>(i), Rf_mkChar(texts[i].c_str()));
  UNPROTECT(1);
  return result;
}

SEXP columnList(const char *const names[], const SEXPTYPE types[], int count, R_xlen_t n) {
  SEXP result = PROTECT(Rf_allocVector(VECSXP, count));
  SEXP listNames = Rf_allocVector(STRSXP, count);
  Rf_setAttrib(result, R_NamesSymbol, listNames);
  for (int column = 0; column < count; ++column) {
    SET_STRING_ELT(listNames, column, Rf_mkChar(names[column]));
    SET_VECTOR_ELT(result, column, Rf_allocVector(types[column], n));
  }
  UNPROTECT(1);
  return result;
}

SEXP candidateList(const std::vector<oalib::select::Candidate> &list, const std::vector<int> *replicates) {
  static const char *const names[] = {"construction", "int1", "runs", "max_columns", "replicates"};
  static const SEXPTYPE types[] = {STRSXP, INTSXP, INTSXP, INTSXP, INTSXP};
  return Rcpp::unwindProtect([&] {
    const R_xlen_t n = static_cast<R_xlen_t>(list.size());
    SEXP result = PROTECT(columnList(names, types, replicates ? 5 : 4, n));
    SEXP construction = VECTOR_ELT(result, 0);
    for (R_xlen_t i = 0; i < n; ++i) {
      const oalib::select::Candidate &c = list[static_cast<std::size_t>(i)];
      SET_STRING_ELT(construction, i, Rf_mkChar(c.construction.c_str()));
      INTEGER(VECTOR_ELT(result, 1))[i] = c.int1;
      INTEGER(VECTOR_ELT(result, 2))[i] = c.runs;
      INTEGER(VECTOR_ELT(result, 3))[i] = c.maxColumns;
      if (replicates)
        INTEGER(VECTOR_ELT(result, 4))[i] = (*replicates)[static_cast<std::size_t>(i)];
    }
    UNPROTECT(1);
    return result;
  });
}

SEXP planList(const oalib::select::LevelPlan &plan, const std::string &text, const std::string *columns,
              int replicates) {
  static const char *const names[] = {"levels", "base", "methods", "runs", "strength", "columns", "replicates", "text"};
  return Rcpp::unwindProtect([&] {
    const int n = columns ? 8 : 6;
    SEXP result = PROTECT(Rf_allocVector(VECSXP, n));
    SEXP listNames = Rf_allocVector(STRSXP, n);
    Rf_setAttrib(result, R_NamesSymbol, listNames);
    for (int i = 0; i < n - 1; ++i)
      SET_STRING_ELT(listNames, i, Rf_mkChar(names[i]));
    SET_STRING_ELT(listNames, n - 1, Rf_mkChar(names[7]));
    SEXP levels = Rf_allocVector(INTSXP, static_cast<R_xlen_t>(plan.levels.size()));
    SET_VECTOR_ELT(result, 0, levels);
    std::copy(plan.levels.begin(), plan.levels.end(), INTEGER(levels));
    SET_VECTOR_ELT(result, 1, Rf_mkString(plan.base.c_str()));
    SET_VECTOR_ELT(result, 2, strings(plan.methods));
    SET_VECTOR_ELT(result, 3, Rf_ScalarInteger(plan.runs));
    SET_VECTOR_ELT(result, 4, Rf_ScalarInteger(plan.strength));
    if (columns) {
      SET_VECTOR_ELT(result, 5, Rf_mkString(columns->c_str()));
      SET_VECTOR_ELT(result, 6, Rf_ScalarInteger(replicates));
    }
    SET_VECTOR_ELT(result, n - 1, Rf_mkString(text.c_str()));
    UNPROTECT(1);
    return result;
  });
}

} // namespace oarutils
