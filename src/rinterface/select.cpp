#include <Rcpp.h>

#include "rinterface/select.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "rinterface/callguard.h"
#include "select/selector.h"

namespace {

using oalib::select::Candidate;

const char *const columnNames[] = {"construction", "int1", "runs", "max_columns"};

// The R list of the candidates.  Every allocation runs under R's unwind
// protection, so an R error in one of them travels as
// Rcpp::LongjumpException through the C++ frames above.
SEXP candidateList(const std::vector<Candidate> &list) {
  return Rcpp::unwindProtect([&list] {
    const R_xlen_t n = static_cast<R_xlen_t>(list.size());
    SEXP result = PROTECT(Rf_allocVector(VECSXP, 4));
    SEXP names = Rf_allocVector(STRSXP, 4);
    Rf_setAttrib(result, R_NamesSymbol, names);
    for (int column = 0; column < 4; ++column) {
      SET_STRING_ELT(names, column, Rf_mkChar(columnNames[column]));
      SET_VECTOR_ELT(result, column, Rf_allocVector(column == 0 ? STRSXP : INTSXP, n));
    }
    SEXP construction = VECTOR_ELT(result, 0);
    int *int1 = INTEGER(VECTOR_ELT(result, 1));
    int *runs = INTEGER(VECTOR_ELT(result, 2));
    int *maxColumns = INTEGER(VECTOR_ELT(result, 3));
    for (R_xlen_t i = 0; i < n; ++i) {
      const Candidate &c = list[static_cast<std::size_t>(i)];
      SET_STRING_ELT(construction, i, Rf_mkChar(c.construction.c_str()));
      int1[i] = c.int1;
      runs[i] = c.runs;
      maxColumns[i] = c.maxColumns;
    }
    UNPROTECT(1);
    return result;
  });
}

SEXP candidateSteps(SEXP k, SEXP q, SEXP t) {
  const int kValue = oarutils::singleInteger(k);
  const int qValue = oarutils::singleInteger(q);
  const int tValue = oarutils::singleInteger(t);
  if (kValue == NA_INTEGER || qValue == NA_INTEGER || tValue == NA_INTEGER)
    throw std::runtime_error("k, q, and t are not permitted to be NA");
  std::string reason;
  const std::vector<Candidate> list = oalib::select::candidates(kValue, qValue, tValue, &reason);
  if (list.empty())
    throw std::runtime_error(reason);
  return candidateList(list);
}

} // namespace

extern "C" SEXP oa_candidates(SEXP k, SEXP q, SEXP t) {
  if (TYPEOF(k) != INTSXP || TYPEOF(q) != INTSXP || TYPEOF(t) != INTSXP)
    oarutils::raise("k, q, and t should be integers");
  return oarutils::guardedCall([&] { return candidateSteps(k, q, t); }, "Unknown Exception in oa_candidates");
}
