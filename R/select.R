# A design for a number of factors at a number of levels: the candidates of
# the selector, fewest runs first, and the first of them built in one call.

oa_choose <- function(factors, levels, strength = 2, max_runs = NULL) {
  factors <- as_whole_number(factors, "factors")
  levels <- as_whole_number(levels, "levels")
  strength <- as_whole_number(strength, "strength")
  candidates <- if (is.null(max_runs))
    .Call(oa_candidates, factors, levels, strength)
  else
    .Call(oa_candidates_within, factors, levels, strength, as_whole_number(max_runs, "max_runs"))
  as.data.frame(candidates, stringsAsFactors = FALSE)
}

oa_design <- function(factors, levels, strength = 2, randomize = FALSE) {
  factors <- as_whole_number(factors, "factors")
  levels <- as_whole_number(levels, "levels")
  strength <- as_whole_number(strength, "strength")
  randomize <- as_flag(randomize, "randomize")
  design <- .Call(oa_design_build, factors, levels, strength, randomize)
  attr(design, "levels") <- levels
  attr(design, "strength") <- strength
  design
}
