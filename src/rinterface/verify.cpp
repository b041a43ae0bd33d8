#include <Rcpp.h>

#include "rinterface/verify.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <thread>
#include <vector>

#include "base/admission.h"
#include "base/matrix.h"
#include "facade/COrthogonalArray.h"
#include "rinterface/callguard.h"
#include "rinterface/capture.h"
#include "rinterface/oarutils.h"
#include "strength/detail/counting.h"
#include "strength/gwlp.h"
#include "strength/mixed.h"
#include "strength/oastrength.h"

namespace {

// The column-major R matrix as a row-major design, copied by workers
// (threads, at least 1; the calling thread alone when none can start) that
// claim blocks of 64 rows and move them in tiles of 64 x 16 cells.  A design
// holding NA is refused; an empty matrix is refused by matrix<int> itself.
oalib::matrix<int> designFromR(SEXP design, int threads = 1) {
  const oarutils::MatrixShape shape = oarutils::matrixShape(design);
  // The copy beside R's matrix.
  oalib::admitMemory(oalib::intBytes(static_cast<std::uint64_t>(shape.rows), static_cast<std::uint64_t>(shape.cols) * 2),
                     "The design");
  oalib::matrix<int> A(static_cast<std::uint64_t>(shape.rows), static_cast<std::uint64_t>(shape.cols),
                       oalib::uninitialized);
  const int *cells = INTEGER(design);
  const std::size_t rows = static_cast<std::size_t>(shape.rows), cols = static_cast<std::size_t>(shape.cols);
  constexpr std::size_t blockRows = 64, tileCols = 16;
  const std::size_t blocks = (rows + blockRows - 1) / blockRows;
  std::atomic<std::size_t> next{0};
  std::atomic<bool> na{false};
  int *out = A.data();
  const auto work = [&](int) {
    for (std::size_t block; !na && (block = next.fetch_add(1)) < blocks;) {
      const std::size_t i0 = block * blockRows, i1 = std::min(rows, i0 + blockRows);
      for (std::size_t j0 = 0; j0 < cols; j0 += tileCols) {
        const std::size_t j1 = std::min(cols, j0 + tileCols);
        for (std::size_t j = j0; j < j1; ++j) {
          const int *column = cells + j * rows;
          bool missing = false;
          for (std::size_t i = i0; i < i1; ++i) {
            missing |= column[i] == NA_INTEGER;
            out[i * cols + j] = column[i];
          }
          if (missing)
            na = true;
        }
      }
    }
  };
  const int workers = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), blocks));
  std::vector<std::thread> pool;
  if (workers > 1)
    pool = oalib::oastrength::counting::startWorkers(workers, work);
  if (pool.empty())
    work(0);
  for (std::thread &t : pool)
    t.join();
  if (na)
    throw std::runtime_error("the design is not permitted to hold NA");
  return A;
}

// Runs one diagnostic of the facade on the design.  The diagnostics look at
// the symbols alone, never at their number, so q is left at 0.
template <class Diagnostic> int diagnose(SEXP design, Diagnostic diagnostic) {
  oalib::COrthogonalArray oa;
  oa.setDesign(designFromR(design), 0);
  return diagnostic(oa);
}

// Sets the worker threads of the strength checks for one call and restores
// the previous setting after it (the setting is the process's).
class ThreadSetting {
public:
  explicit ThreadSetting(int n) : previous(oalib::oastrength::setThreads(n)) {}
  ~ThreadSetting() { oalib::oastrength::setThreads(previous); }
  ThreadSetting(const ThreadSetting &) = delete;
  ThreadSetting &operator=(const ThreadSetting &) = delete;

private:
  int previous;
};

const char *const naText = "levels, verbose, and threads are not permitted to be NA";

// One number of levels: the symmetric check over the symbols 0 ... q-1; one
// per column: the mixed-level check.
int climb(const std::vector<int> &levels, const oalib::matrix<int> &A, int verbose) {
  int str = -1;
  if (levels.size() == 1)
    oalib::oastrength::OA_strength(levels[0], A, &str, verbose);
  else
    oalib::oastrength::OA_strength_mixed(levels, A, &str, verbose);
  return str;
}

int strengthSteps(SEXP design, SEXP levels, SEXP verbose, SEXP threads) {
  const std::vector<int> list = oarutils::integerVector(levels, naText);
  const int flag = oarutils::singleLogical(verbose);
  const int workers = oarutils::singleInteger(threads);
  if (flag == NA_LOGICAL || workers == NA_INTEGER)
    throw std::runtime_error(naText);
  if (workers < 0)
    throw std::runtime_error("threads is not permitted to be negative (0 asks for one per hardware thread)");
  if (workers > 1024)
    throw std::runtime_error("threads is not permitted to exceed 1024 (0 asks for one per hardware thread)");
  const oarutils::MatrixShape shape = oarutils::matrixShape(design);
  if (list.size() != 1 && list.size() != static_cast<std::size_t>(shape.cols))
    throw std::runtime_error("levels must hold one number for every column or a single one for all");
  for (int value : list)
    if (value < 0)
      throw std::runtime_error("q, the number of symbols, is not permitted to be negative");
  ThreadSetting setting(workers);
  const oalib::matrix<int> A = designFromR(design, oalib::oastrength::counting::workers());
  if (flag == TRUE)
    return climb(list, A, 2);
  // Silence means silence: the work warnings too are held back and dropped.
  oarutils::ConsoleCapture capture;
  return climb(list, A, 0);
}

SEXP gwlpSteps(SEXP design, SEXP levels) {
  const std::vector<int> list = oarutils::integerVector(levels, naText);
  const std::vector<double> pattern = oalib::oastrength::gwlp(list, designFromR(design));
  return Rcpp::unwindProtect([&pattern] {
    SEXP result = Rf_allocVector(REALSXP, static_cast<R_xlen_t>(pattern.size()));
    std::copy(pattern.begin(), pattern.end(), REAL(result));
    return result;
  });
}

// Runs the steps that give the one integer of a verification routine into a
// result allocated before any C++ object exists.
template <class Steps> SEXP integerResult(const Steps &steps, const char *unknownText) {
  SEXP result = PROTECT(Rf_allocVector(INTSXP, 1));
  oarutils::guardedCall(
      [&] {
        INTEGER(result)[0] = steps();
        return result;
      },
      unknownText);
  UNPROTECT(1);
  return result;
}

void requireIntegerDesign(SEXP design) {
  if (TYPEOF(design) != INTSXP)
    oarutils::raise("the design should be an integer matrix");
}

} // namespace

extern "C" SEXP oa_verify_strength(SEXP design, SEXP levels, SEXP verbose, SEXP threads) {
  requireIntegerDesign(design);
  if (TYPEOF(levels) != INTSXP || TYPEOF(verbose) != LGLSXP || TYPEOF(threads) != INTSXP)
    oarutils::raise("levels and threads should be integers and verbose a logical");
  return integerResult([&] { return strengthSteps(design, levels, verbose, threads); },
                       "Unknown Exception in oa_verify_strength");
}

extern "C" SEXP oa_verify_gwlp(SEXP design, SEXP levels) {
  requireIntegerDesign(design);
  if (TYPEOF(levels) != INTSXP)
    oarutils::raise("levels should be integers");
  return oarutils::guardedCall([&] { return gwlpSteps(design, levels); }, "Unknown Exception in oa_verify_gwlp");
}

extern "C" SEXP oa_verify_agree(SEXP design) {
  requireIntegerDesign(design);
  return integerResult([&] { return diagnose(design, [](oalib::COrthogonalArray &oa) { return oa.oaagree(false); }); },
                       "Unknown Exception in oa_verify_agree");
}

extern "C" SEXP oa_verify_triples(SEXP design) {
  requireIntegerDesign(design);
  return integerResult([&] { return diagnose(design, [](oalib::COrthogonalArray &oa) { return oa.oatriple(false); }); },
                       "Unknown Exception in oa_verify_triples");
}
