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

# The experiment for a number of factors: selection, construction and the
# symbols' relabelling in one call of the library, then names, labels, run
# order and replicates (as_experiment), all from one seed.  Errors and the
# construction's warnings name the user's call.
oa_design <- function(factors, levels, strength = 2, randomize = TRUE, factor.names = NULL,
                      seed = NULL, replications = 1, relabel = FALSE) {
  call <- sys.call()
  if (missing(factors) && !is.null(factor.names))
    factors <- length(factor.names)
  factors <- as_whole_number(factors, "factors")
  levels <- as_whole_number(levels, "levels")
  strength <- as_whole_number(strength, "strength")
  build <- function(relabel) {
    design <- tryCatch(.Call(oa_design_build, factors, levels, strength, relabel),
                       error = function(e) stop(simpleError(conditionMessage(e), call)))
    attr(design, "levels") <- levels
    attr(design, "strength") <- strength
    library_warnings(design, call)
  }
  as_experiment(build, factor.names, randomize, seed, replications, relabel)
}
