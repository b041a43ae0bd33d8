// The design selector as R reaches it through .Call.
#ifndef OALIB_RINTERFACE_SELECT_H
#define OALIB_RINTERFACE_SELECT_H

#include <Rinternals.h>

extern "C" {

// Every construction that gives k factors at q levels with strength t, as
// a named list of four equally long vectors, fewest runs first:
// construction (character), int1, runs and max_columns (integers; int1 is
// the family's extra integer, whose meaning its registry record names, 0
// for the constructions without one).  No
// construction at all is an R error with the reason.
SEXP oa_candidates(SEXP k, SEXP q, SEXP t);

// The same list limited to the candidates of at most max_runs runs; an
// empty list is an R error with the reason (which names the fewest runs
// there are).
SEXP oa_candidates_within(SEXP k, SEXP q, SEXP t, SEXP max_runs);

// The design for k factors at q levels with strength t in one call: the
// first candidate built with exactly k columns, copied into an R integer
// matrix with the attributes "construction" (character) and "int1"
// (integer), its symbols relabelled from R's generator when randomize is
// TRUE; what the construction prints is held back from the console and
// returned as the attribute "warnings" (absent when nothing was printed).
// No candidate is an R error with the reason.
SEXP oa_design_build(SEXP k, SEXP q, SEXP t, SEXP randomize);

// The plan with the fewest runs for the factor levels (integers >= 2, any
// order) with strength t (select/levels.h), nothing built: a named list of
// levels (integer), base (character), methods (character, in order), runs,
// strength (integers) and text (the plan in lines).  No plan is an R error
// with the reason.
SEXP oa_levels_plan(SEXP levels, SEXP t);

// The design of that plan, built and verified, columns in the order of the
// levels: an R integer matrix with the attributes "levels" (integer, one per
// column), "strength" and "plan" (the list of oa_levels_plan), and
// "warnings" when the build printed anything (nothing reaches the console).
// A design whose arrays would not fit in memory is refused before it is
// built (oalib::MemoryRefused "The design needs ... bytes ...").
SEXP oa_levels_design(SEXP levels, SEXP t);
}

#endif
