// Verification of any R integer matrix as R reaches it through .Call.  The
// design is a matrix of at least one row and one column without NA.
#ifndef OALIB_RINTERFACE_VERIFY_H
#define OALIB_RINTERFACE_VERIFY_H

#include <Rinternals.h>

extern "C" {

// The highest strength of the design, -1 when a symbol lies outside its
// column's levels.  levels holds one number q >= 0 (the symmetric check over
// 0 ... q-1) or one per column (the mixed-level check); threads is the
// number of worker threads for this call (0: one per hardware thread).
// With verbose TRUE the level-by-level report is printed on R's console;
// with verbose FALSE nothing at all is printed (the warnings about the work
// a large check needs are dropped).
SEXP oa_verify_strength(SEXP design, SEXP levels, SEXP verbose, SEXP threads);

// The generalized word-length pattern A_0 ... A_k of the design (Xu and Wu
// 2001) with one number of levels per column, as doubles (each the exact
// rational rounded); a symbol outside its column's levels is an R error
// naming it.
SEXP oa_verify_gwlp(SEXP design, SEXP levels);

// The largest number of columns in which two distinct rows agree.
SEXP oa_verify_agree(SEXP design);

// The number of column triples in which two distinct rows agree.
SEXP oa_verify_triples(SEXP design);
}

#endif
