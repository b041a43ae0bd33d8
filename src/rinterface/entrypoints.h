// The routines R calls through .Call.  Each returns an R integer matrix or
// ends with an R error carrying the message of the failure.
#ifndef OALIB_RINTERFACE_ENTRYPOINTS_H
#define OALIB_RINTERFACE_ENTRYPOINTS_H

#include <Rinternals.h>

extern "C" {

// The five constructions that need q and ncol only.
SEXP oa_type1(SEXP type, SEXP q, SEXP ncol, SEXP bRandom);

// The three constructions that need one more integer (lambda, str or akn).
SEXP oa_type2(SEXP type, SEXP int1, SEXP q, SEXP ncol, SEXP bRandom);

// A randomized copy of an integer design with symbols 0 ... q-1; the design
// itself is left as it is.
SEXP oa_randomize_levels(SEXP design, SEXP q);
}

#endif
