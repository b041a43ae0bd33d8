// The design selector as R reaches it through .Call.
#ifndef OALIB_RINTERFACE_SELECT_H
#define OALIB_RINTERFACE_SELECT_H

#include <Rinternals.h>

extern "C" {

// Every construction that gives k factors at q levels with strength t, as
// a named list of four equally long vectors, fewest runs first:
// construction (character), int1, runs and max_columns (integers; int1 is
// lambda, str or akn, 0 for the constructions without one).  No
// construction at all is an R error with the reason.
SEXP oa_candidates(SEXP k, SEXP q, SEXP t);
}

#endif
