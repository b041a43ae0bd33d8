#include <Rcpp.h>

#include "rinterface/verify.h"

#include <cstdint>
#include <stdexcept>

#include "facade/COrthogonalArray.h"
#include "base/matrix.h"
#include "rinterface/callguard.h"
#include "rinterface/capture.h"
#include "rinterface/oarutils.h"
#include "strength/oastrength.h"

namespace {

// The column-major R matrix as a row-major design.  An empty matrix is
// refused by matrix<int> itself.
oalib::matrix<int> designFromR(SEXP design) {
  const oarutils::MatrixShape shape = oarutils::matrixShape(design);
  oalib::matrix<int> A(static_cast<std::uint64_t>(shape.rows), static_cast<std::uint64_t>(shape.cols),
                       oalib::uninitialized);
  const int *cells = INTEGER(design);
  for (int j = 0; j < shape.cols; ++j) {
    const int *column = cells + static_cast<R_xlen_t>(j) * shape.rows;
    for (int i = 0; i < shape.rows; ++i) {
      if (column[i] == NA_INTEGER)
        throw std::runtime_error("the design is not permitted to hold NA");
      A(i, j) = column[i];
    }
  }
  return A;
}

// Runs one diagnostic of the facade on the design.  The diagnostics look at
// the symbols alone, never at their number, so q is left at 0.
template <class Diagnostic> int diagnose(SEXP design, Diagnostic diagnostic) {
  oalib::COrthogonalArray oa;
  oa.setDesign(designFromR(design), 0);
  return diagnostic(oa);
}

int strengthSteps(SEXP design, SEXP q, SEXP verbose) {
  const int qValue = oarutils::singleInteger(q);
  const int flag = oarutils::singleLogical(verbose);
  if (qValue == NA_INTEGER || flag == NA_LOGICAL)
    throw std::runtime_error("q and verbose are not permitted to be NA");
  if (qValue < 0)
    throw std::runtime_error("q, the number of symbols, is not permitted to be negative");
  int str = -1;
  if (flag == TRUE) {
    oalib::oastrength::OA_strength(qValue, designFromR(design), &str, 2);
  } else {
    // Silence means silence: the work warnings too are held back and dropped.
    oarutils::ConsoleCapture capture;
    oalib::oastrength::OA_strength(qValue, designFromR(design), &str, 0);
  }
  return str;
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

extern "C" SEXP oa_verify_strength(SEXP design, SEXP q, SEXP verbose) {
  requireIntegerDesign(design);
  if (TYPEOF(q) != INTSXP || TYPEOF(verbose) != LGLSXP)
    oarutils::raise("q should be an integer and verbose a logical");
  return integerResult([&] { return strengthSteps(design, q, verbose); }, "Unknown Exception in oa_verify_strength");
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
