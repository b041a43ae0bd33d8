/*
 * Turns R's .Call requests for designs into calls of the selector and hands the answers back as R
 * lists or as integer matrices with attributes. Each extern "C" entry checks the SEXP types first,
 * then runs its steps function inside oarutils::guardedCall, which is given the text for an
 * unknown exception. The steps reject NA, ask the selector and convert the answer. A request by k,
 * q and t may be answered by a level plan instead of a listed construction, and then shares
 * planList and describePlan with the requests by levels.
 */
#include <Rcpp.h>

#include "rinterface/select.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/admission.h"
#include "rinterface/callguard.h"
#include "rinterface/capture.h"
#include "rinterface/oarutils.h"
#include "select/levels.h"
#include "select/selector.h"

namespace {

using oalib::select::Candidate;

struct Request {
  int k, q, t;
};

Request readRequest(SEXP k, SEXP q, SEXP t) {
  const Request r{oarutils::singleInteger(k), oarutils::singleInteger(q), oarutils::singleInteger(t)};
  // NA_INTEGER is the smallest int, so an NA let through would reach the selector as a huge
  // negative number.
  if (r.k == NA_INTEGER || r.q == NA_INTEGER || r.t == NA_INTEGER)
    throw std::runtime_error("k, q, and t are not permitted to be NA");
  return r;
}

SEXP planList(const oalib::select::LevelPlan &plan);
void describePlan(SEXP design, SEXP plan, const oalib::select::LevelPlan &chosen);

// The candidates, or the level plan when the choice is planned.
SEXP candidateSteps(SEXP k, SEXP q, SEXP t, SEXP maxRuns) {
  const Request r = readRequest(k, q, t);
  // R_NilValue leaves the limit at INT_MAX, which no int run count can exceed; oa_candidates takes
  // this path.
  int limit = INT_MAX;
  if (maxRuns != R_NilValue) {
    limit = oarutils::singleInteger(maxRuns);
    if (limit == NA_INTEGER)
      throw std::runtime_error("max_runs is not permitted to be NA");
  }
  const oalib::select::Choice choice = oalib::select::choose(r.k, r.q, r.t, limit);
  // The two lists carry different names (construction and int1, or base and methods), so an R
  // caller tells from them which kind came back.
  return choice.planned ? planList(choice.plan) : oarutils::candidateList(choice.candidates);
}

// The chosen construction and its int1 as attributes of the design.
void describeChoice(SEXP design, const Candidate &chosen) {
  // An error inside R's API jumps past C++ destructors; unwindProtect turns the jump into a C++
  // exception so that they still run.
  Rcpp::unwindProtect([&] {
    Rf_setAttrib(design, Rf_install("construction"), Rf_mkString(chosen.construction.c_str()));
    Rf_setAttrib(design, Rf_install("int1"), Rf_ScalarInteger(chosen.int1));
    return R_NilValue;
  });
}

SEXP designSteps(SEXP k, SEXP q, SEXP t, SEXP randomize) {
  const Request r = readRequest(k, q, t);
  const int flag = oarutils::singleLogical(randomize);
  if (flag == NA_LOGICAL)
    throw std::runtime_error("randomize is not permitted to be NA");
  // A 1 x 1 placeholder, since the run count is unknown until the build; declared outside the
  // block so that it outlives oa.
  Rcpp::IntegerMatrix result(1, 1);
  oalib::select::Choice chosen;
  std::string warnings;
  {
    oarutils::ConsoleCapture capture;
    oalib::COrthogonalArray oa;
    oarutils::expectRCopy(oa, r.q, flag == TRUE);
    chosen = oalib::select::buildDesign(oa, r.k, r.q, r.t);
    // Read while the capture is still alive, as it ends with the block.
    warnings = capture.text();
    oarutils::convertToIntegerMatrix(oa.getA(), result);
  }
  // Relabels the R matrix alone, once oa is gone; a design from a level plan is relabelled too.
  if (flag == TRUE)
    oarutils::randomizeOA(result, r.q);
  if (chosen.planned) {
    // RObject keeps the list from the garbage collector while describePlan allocates further R
    // objects.
    Rcpp::RObject plan(planList(chosen.plan));
    describePlan(result, plan, chosen.plan);
  } else
    describeChoice(result, chosen.candidates.front());
  oarutils::attachWarnings(result, warnings);
  return result;
}

const char *const levelsNaText = "levels and t are not permitted to be NA";

int levelStrength(SEXP t) {
  const int value = oarutils::singleInteger(t);
  if (value == NA_INTEGER)
    throw std::runtime_error(levelsNaText);
  return value;
}

// The plan as a named R list (oarutils::planList) with its planText.
SEXP planList(const oalib::select::LevelPlan &plan) {
  return oarutils::planList(plan, oalib::select::planText(plan));
}

SEXP levelPlanSteps(SEXP levels, SEXP t) {
  const std::vector<int> list = oarutils::integerVector(levels, levelsNaText);
  return planList(oalib::select::planLevels(list, levelStrength(t)));
}

// The design's levels and strength, and its plan, as attributes.
void describePlan(SEXP design, SEXP plan, const oalib::select::LevelPlan &chosen) {
  Rcpp::unwindProtect([&] {
    // Protected because Rf_install may allocate, and so collect garbage, before the vector hangs
    // on the design.
    SEXP levels = PROTECT(Rf_allocVector(INTSXP, static_cast<R_xlen_t>(chosen.levels.size())));
    std::copy(chosen.levels.begin(), chosen.levels.end(), INTEGER(levels));
    Rf_setAttrib(design, Rf_install("levels"), levels);
    Rf_setAttrib(design, Rf_install("strength"), Rf_ScalarInteger(chosen.strength));
    Rf_setAttrib(design, Rf_install("plan"), plan);
    UNPROTECT(1);
    return R_NilValue;
  });
}

SEXP levelDesignSteps(SEXP levels, SEXP t) {
  const std::vector<int> list = oarutils::integerVector(levels, levelsNaText);
  const int strength = levelStrength(t);
  Rcpp::IntegerMatrix result(1, 1);
  oalib::select::LevelPlan chosen;
  std::string warnings;
  {
    // The methods hold the design and one array they start from at a time;
    // the R matrix is one more copy.  Refused before anything is built.
    const oalib::select::LevelPlan plan = oalib::select::planLevels(list, strength);
    // For 16 runs and 5 factors this asks for 3 x 80 = 240 integers.
    oalib::admitMemory(oalib::mulBytes(oalib::intBytes(static_cast<std::uint64_t>(plan.runs), list.size()), 3),
                       "The design");
    oarutils::ConsoleCapture capture;
    // Given the request, not the plan above, which serves the memory check alone; the attributes
    // therefore come from built.plan, the plan returned with the design.
    oalib::select::LevelDesign built = oalib::select::designLevels(list, strength);
    warnings = capture.text();
    chosen = built.plan;
    oarutils::convertToIntegerMatrix(built.design.A, result);
  }
  Rcpp::RObject plan(planList(chosen));
  describePlan(result, plan, chosen);
  oarutils::attachWarnings(result, warnings);
  return result;
}

// A plain R number such as 3 is a double and is refused; 3L passes.
void requireLevelRequest(SEXP levels, SEXP t) {
  if (TYPEOF(levels) != INTSXP || TYPEOF(t) != INTSXP)
    oarutils::raise("levels and t should be integers");
}

} // namespace

extern "C" SEXP oa_levels_plan(SEXP levels, SEXP t) {
  requireLevelRequest(levels, t);
  return oarutils::guardedCall([&] { return levelPlanSteps(levels, t); }, "Unknown Exception in oa_levels_plan");
}

extern "C" SEXP oa_levels_design(SEXP levels, SEXP t) {
  requireLevelRequest(levels, t);
  return oarutils::guardedCall([&] { return levelDesignSteps(levels, t); }, "Unknown Exception in oa_levels_design");
}

extern "C" SEXP oa_candidates(SEXP k, SEXP q, SEXP t) {
  if (TYPEOF(k) != INTSXP || TYPEOF(q) != INTSXP || TYPEOF(t) != INTSXP)
    oarutils::raise("k, q, and t should be integers");
  return oarutils::guardedCall([&] { return candidateSteps(k, q, t, R_NilValue); },
                               "Unknown Exception in oa_candidates");
}

// NULL for max_runs fails the type check, so the unlimited path is open only through
// oa_candidates.
extern "C" SEXP oa_candidates_within(SEXP k, SEXP q, SEXP t, SEXP max_runs) {
  if (TYPEOF(k) != INTSXP || TYPEOF(q) != INTSXP || TYPEOF(t) != INTSXP || TYPEOF(max_runs) != INTSXP)
    oarutils::raise("k, q, t, and max_runs should be integers");
  return oarutils::guardedCall([&] { return candidateSteps(k, q, t, max_runs); },
                               "Unknown Exception in oa_candidates_within");
}

extern "C" SEXP oa_design_build(SEXP k, SEXP q, SEXP t, SEXP randomize) {
  if (TYPEOF(k) != INTSXP || TYPEOF(q) != INTSXP || TYPEOF(t) != INTSXP)
    oarutils::raise("k, q, and t should be integers");
  if (TYPEOF(randomize) != LGLSXP)
    oarutils::raise("randomize should be a logical");
  return oarutils::guardedCall([&] { return designSteps(k, q, t, randomize); },
                               "Unknown Exception in oa_design_build");
}
