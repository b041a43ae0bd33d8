/*
 * Gives R four .Call routines over the practical selector: the plan for given levels, the design
 * built from such a plan, a symmetric design, and the candidates at a run count. Each entry point
 * checks storage types, then runs its steps function inside guardedCall, where NA is refused
 * before the selector is called. The two that build a design capture console output while
 * selecting, copy the design into an R matrix and hang the plan, choice and warnings on it as
 * attributes.
 */
#include <Rcpp.h>

#include "rinterface/practical.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/admission.h"
#include "rinterface/callguard.h"
#include "rinterface/capture.h"
#include "rinterface/oarutils.h"
#include "select/practical.h"

namespace {

using oalib::select::Aberration;

// NA_INTEGER is an ordinary int (INT_MIN) in C++, so it must be stopped here or it would go on as
// a huge negative number. The text names all the arguments that share it, not the one at fault.
int wholeArgument(SEXP value, const char *naText) {
  const int x = oarutils::singleInteger(value);
  if (x == NA_INTEGER)
    throw std::runtime_error(naText);
  return x;
}

// An R logical has three states and NA_LOGICAL is nonzero, so NA is ruled out before the
// comparison with TRUE.
Aberration aberrationOf(SEXP least) {
  const int flag = oarutils::singleLogical(least);
  if (flag == NA_LOGICAL)
    throw std::runtime_error("least is not permitted to be NA");
  return flag == TRUE ? Aberration::least : Aberration::none;
}

// Passing the columns pointer makes the list eight elements long, with columns and replicates
// before text. The result is unprotected: a caller that allocates again must hold it first.
SEXP planList(const oalib::select::PracticalPlan &practical) {
  return oarutils::planList(practical.plan, oalib::select::practicalText(practical), &practical.columns,
                            practical.replicates);
}

const char *const levelsNaText = "levels, t and runs are not permitted to be NA";

SEXP planSteps(SEXP levels, SEXP t, SEXP runs, SEXP least) {
  const std::vector<int> list = oarutils::integerVector(levels, levelsNaText);
  return planList(oalib::select::practicalPlan(list, wholeArgument(t, levelsNaText), wholeArgument(runs, levelsNaText),
                                              aberrationOf(least)));
}

SEXP levelsSteps(SEXP levels, SEXP t, SEXP runs, SEXP least) {
  const std::vector<int> list = oarutils::integerVector(levels, levelsNaText);
  const int strength = wholeArgument(t, levelsNaText);
  const int count = wholeArgument(runs, levelsNaText);
  const Aberration aberration = aberrationOf(least);
  // Asks for three times the design's integer storage before any construction starts. A count of
  // zero or less skips this, since the cast would turn -1 into 2^64 - 1; such a count goes on to
  // practicalLevels.
  if (count > 0)
    oalib::admitMemory(oalib::mulBytes(oalib::intBytes(static_cast<std::uint64_t>(count), list.size()), 3),
                       "The design");
  // A placeholder: convertToIntegerMatrix replaces it unless the design is itself 1 x 1.
  Rcpp::IntegerMatrix result(1, 1);
  oalib::select::PracticalPlan chosen;
  std::string warnings;
  {
    oarutils::ConsoleCapture capture;
    oalib::select::PracticalDesign made = oalib::select::practicalLevels(list, strength, count, aberration);
    warnings = capture.text();
    // made ends with this block, which frees the C++ design once it is copied to R; only the plan
    // is needed later.
    chosen = made.plan;
    oarutils::convertToIntegerMatrix(made.design.A, result);
  }
  Rcpp::RObject plan(planList(chosen));
  // An R allocation error in here becomes a C++ exception, so list, chosen and warnings are still
  // destroyed.
  Rcpp::unwindProtect([&] {
    SEXP levelAttr = PROTECT(Rf_allocVector(INTSXP, static_cast<R_xlen_t>(list.size())));
    std::copy(list.begin(), list.end(), INTEGER(levelAttr));
    Rf_setAttrib(result, Rf_install("levels"), levelAttr);
    Rf_setAttrib(result, Rf_install("strength"), Rf_ScalarInteger(strength));
    Rf_setAttrib(result, Rf_install("plan"), plan);
    UNPROTECT(1);
    return R_NilValue;
  });
  oarutils::attachWarnings(result, warnings);
  return result;
}

const char *const symmetricNaText = "k, q, t and runs are not permitted to be NA";

SEXP designSteps(SEXP k, SEXP q, SEXP t, SEXP randomize, SEXP runs, SEXP least) {
  const int K = wholeArgument(k, symmetricNaText), Q = wholeArgument(q, symmetricNaText),
            T = wholeArgument(t, symmetricNaText), count = wholeArgument(runs, symmetricNaText);
  const int flag = oarutils::singleLogical(randomize);
  if (flag == NA_LOGICAL)
    throw std::runtime_error("randomize is not permitted to be NA");
  const Aberration aberration = aberrationOf(least);
  Rcpp::IntegerMatrix result(1, 1);
  oalib::select::PracticalSymmetric made;
  std::string warnings;
  {
    oarutils::ConsoleCapture capture;
    made = oalib::select::practicalSymmetric(K, Q, T, count, aberration);
    warnings = capture.text();
    oarutils::convertToIntegerMatrix(made.A, result);
  }
  // Works in place on the R copy and draws from R's generator only when asked: Q = 3 and 4 columns
  // take 12 draws.
  if (flag == TRUE)
    oarutils::randomizeOA(result, Q);
  // An empty construction name means the design came from a plan. The result therefore carries
  // either plan, or construction and int1, while columns and replicates are set in both cases.
  if (made.chosen.construction.empty()) {
    Rcpp::RObject plan(planList(made.plan));
    Rf_setAttrib(result, Rf_install("plan"), plan);
  }
  Rcpp::unwindProtect([&] {
    if (!made.chosen.construction.empty()) {
      Rf_setAttrib(result, Rf_install("construction"), Rf_mkString(made.chosen.construction.c_str()));
      Rf_setAttrib(result, Rf_install("int1"), Rf_ScalarInteger(made.chosen.int1));
    }
    Rf_setAttrib(result, Rf_install("columns"), Rf_mkString(made.columns.c_str()));
    Rf_setAttrib(result, Rf_install("replicates"), Rf_ScalarInteger(made.replicates));
    return R_NilValue;
  });
  oarutils::attachWarnings(result, warnings);
  return result;
}

SEXP candidatesSteps(SEXP k, SEXP q, SEXP t, SEXP runs) {
  const auto list = oalib::select::candidatesAt(wholeArgument(k, symmetricNaText), wholeArgument(q, symmetricNaText),
                                                wholeArgument(t, symmetricNaText), wholeArgument(runs, symmetricNaText));
  std::vector<oalib::select::Candidate> candidates;
  std::vector<int> replicates;
  // Splits the pairs into two vectors in step, as candidateList reads both at the same index. An
  // empty list gives columns of length zero.
  for (const auto &entry : list) {
    candidates.push_back(entry.first);
    replicates.push_back(entry.second);
  }
  return oarutils::candidateList(candidates, &replicates);
}

// The steps read these values as int storage, so the type must match exactly: 3L passes, while a
// plain 3 is a double in R and is refused.
void requireIntegers(std::initializer_list<SEXP> values, const char *text) {
  for (SEXP v : values)
    if (TYPEOF(v) != INTSXP)
      oarutils::raise(text);
}

} // namespace

extern "C" SEXP oa_practical_plan(SEXP levels, SEXP t, SEXP runs, SEXP least) {
  requireIntegers({levels, t, runs}, "levels, t and runs should be integers");
  if (TYPEOF(least) != LGLSXP)
    oarutils::raise("least should be a logical");
  return oarutils::guardedCall([&] { return planSteps(levels, t, runs, least); },
                               "Unknown Exception in oa_practical_plan");
}

extern "C" SEXP oa_practical_levels(SEXP levels, SEXP t, SEXP runs, SEXP least) {
  requireIntegers({levels, t, runs}, "levels, t and runs should be integers");
  if (TYPEOF(least) != LGLSXP)
    oarutils::raise("least should be a logical");
  return oarutils::guardedCall([&] { return levelsSteps(levels, t, runs, least); },
                               "Unknown Exception in oa_practical_levels");
}

extern "C" SEXP oa_practical_design(SEXP k, SEXP q, SEXP t, SEXP randomize, SEXP runs, SEXP least) {
  requireIntegers({k, q, t, runs}, "k, q, t and runs should be integers");
  if (TYPEOF(randomize) != LGLSXP || TYPEOF(least) != LGLSXP)
    oarutils::raise("randomize and least should be logicals");
  return oarutils::guardedCall([&] { return designSteps(k, q, t, randomize, runs, least); },
                               "Unknown Exception in oa_practical_design");
}

extern "C" SEXP oa_candidates_at(SEXP k, SEXP q, SEXP t, SEXP runs) {
  requireIntegers({k, q, t, runs}, "k, q, t and runs should be integers");
  return oarutils::guardedCall([&] { return candidatesSteps(k, q, t, runs); }, "Unknown Exception in oa_candidates_at");
}
