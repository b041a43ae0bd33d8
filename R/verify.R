# Verification of any design: its strength by exhaustive counting and the
# coincidences of its rows.  The design is read by as_oa_codes: integer or
# numeric codes (0- or 1-based), data frames of factors, strings or numbers.

oa_strength <- function(A, q, verbose = FALSE) {
  codes <- as_oa_codes(A, "A", levels = missing(q))
  if (missing(q))
    q <- common_levels(codes$levels)
  .Call(oa_verify_strength, codes$codes, as_whole_number(q, "q"), as_flag(verbose, "verbose"))
}

oa_agree <- function(A)
  .Call(oa_verify_agree, as_oa_codes(A, "A", levels = FALSE)$codes)

oa_triples <- function(A)
  .Call(oa_verify_triples, as_oa_codes(A, "A", levels = FALSE)$codes)

# The one number of levels of every column, for the symmetric check.
common_levels <- function(levels) {
  if (any(levels != levels[[1L]]))
    stop(sprintf("the columns of 'A' have different numbers of levels (%s): give 'q'",
                 paste(unique(levels), collapse = ", ")), call. = FALSE)
  levels[[1L]]
}
