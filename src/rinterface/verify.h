// Verification of any R integer matrix as R reaches it through .Call.  The
// design is a matrix of at least one row and one column without NA.
#ifndef OALIB_RINTERFACE_VERIFY_H
#define OALIB_RINTERFACE_VERIFY_H

#include <Rinternals.h>

extern "C" {

// The highest strength of the design over q symbols (q >= 0), -1 when a
// symbol lies outside 0 ... q-1.  With verbose TRUE the level-by-level
// report is printed on R's console; with verbose FALSE nothing at all is
// printed (the warnings about the work a large check needs are dropped).
SEXP oa_verify_strength(SEXP design, SEXP q, SEXP verbose);

// The largest number of columns in which two distinct rows agree.
SEXP oa_verify_agree(SEXP design);

// The number of column triples in which two distinct rows agree.
SEXP oa_verify_triples(SEXP design);
}

#endif
