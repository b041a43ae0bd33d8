# Verification of any design: its strength by exhaustive counting and the
# coincidences of its rows.

oa_strength <- function(A, q, verbose = FALSE)
  .Call(oa_verify_strength, as_design(A), as_whole_number(q, "q"),
        as_flag(verbose, "verbose"))

oa_agree <- function(A)
  .Call(oa_verify_agree, as_design(A))

oa_triples <- function(A)
  .Call(oa_verify_triples, as_design(A))
