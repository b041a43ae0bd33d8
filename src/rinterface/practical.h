// Designs at a run count with the columns of least aberration
// (select/practical.h) as R reaches them through .Call.  Every routine
// takes runs (integer, 0 for the fewest) and least (logical: TRUE for the
// columns of least aberration, FALSE for the first columns that serve).
#ifndef OALIB_RINTERFACE_PRACTICAL_H
#define OALIB_RINTERFACE_PRACTICAL_H

#include <Rinternals.h>

extern "C" {

// The plan for the factor levels with strength t: a named list of levels,
// base, methods, runs, strength (as oa_levels_plan), columns (character:
// how the columns were chosen and their A_{t+1} ... A_{t+3}), replicates
// (integer) and text (the plan in lines, its last one "columns: ...").
SEXP oa_practical_plan(SEXP levels, SEXP t, SEXP runs, SEXP least);

// That design, built and verified: an R integer matrix with the attributes
// "levels", "strength", "plan" (the list above) and "warnings" when the
// build printed anything.  Refused before it is built when it would not fit
// in memory.
SEXP oa_practical_levels(SEXP levels, SEXP t, SEXP runs, SEXP least);

// k factors at q levels: the columns of the constructions of the run count
// (candidates at equal runs compared), an R integer matrix with the
// attributes "construction", "int1", "columns" and "replicates" (and
// "warnings"), its symbols relabelled from R's generator when randomize.
// A design that no construction but a level plan reaches (select/practical.h)
// has the attribute "plan" (as oa_practical_levels) instead of
// "construction" and "int1".
SEXP oa_practical_design(SEXP k, SEXP q, SEXP t, SEXP randomize, SEXP runs, SEXP least);

// The candidates whose runs divide runs, fewest copies first: the list of
// oa_candidates with one more integer vector, replicates.  None is an R
// error naming the nearest run counts that work.
SEXP oa_candidates_at(SEXP k, SEXP q, SEXP t, SEXP runs);
}

#endif
