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

// Any registered construction (construct/registry.h) by name, with its
// extra integer int1 (ignored by a family without one), q (the fixed levels
// of a family that has them: 2 for hadamard and foldover), ncol (ncol <= 1
// for every column) and the randomize flag; the facade's texts as R errors.
// What the construction prints (its warnings) is held back from the console
// and returned as the attribute "warnings" (one string; absent when nothing
// was printed).
SEXP oa_build(SEXP name, SEXP int1, SEXP q, SEXP ncol, SEXP randomize);

// The registry as a named list of equally long vectors: name, int1 (the
// meaning of the extra integer, NA for none), levels (the fixed q, NA when
// q is a parameter), shape, description and admissible (character).
SEXP oa_families_table();

// The generators of the linear array with tm = 100 t + m at q levels and
// ncol columns (ncol <= 1: all): a character vector with the word of each
// column in the base factors' letters (construct/linear.h: "A", "ABC",
// "AB^2C", over GF(p^n) "AB^xC^x2"), its attribute "source" the column
// set in words; the facade's refusals as R errors.
SEXP oa_linear_generators(SEXP tm, SEXP q, SEXP ncol);

// The size of the design of family name at q and int1, from its record's
// formulas, as a named double vector: runs, columns (the most columns) and
// field (the order of the field it works over, 0 for none), each saturated
// at +-9223372036854775807.  For harnesses that size their calls.
SEXP oa_family_size(SEXP name, SEXP q, SEXP int1);

// Returns NULL when bytes (a double; saturated at 2^64 - 1) fit the memory
// available (base/admission.h); else raises "<subject> needs <bytes> bytes
// of memory, more than the <available> bytes available."  For the R code's
// own large allocations, checked before they start.
SEXP oa_admit_memory(SEXP bytes, SEXP subject);

// A randomized copy of an integer design with symbols 0 ... q-1; the design
// itself is left as it is.
SEXP oa_randomize_levels(SEXP design, SEXP q);
}

#endif
