# A design for a number of factors at a number of levels, or for a list of
# factor levels: the candidates of the selector (fewest runs first) or the
# plan of the level-list selector, and the design built in one call.

oa_choose <- function(factors, levels, strength = 2, max_runs = NULL) {
  strength <- as_whole_number(strength, "strength")
  if (is_level_list(factors, levels))
    return(level_plan(level_list(factors, levels), strength, max_runs))
  factors <- as_whole_number(factors, "factors")
  levels <- as_whole_number(levels, "levels")
  candidates <- if (is.null(max_runs))
    .Call(C_oa_candidates, factors, levels, strength)
  else
    .Call(C_oa_candidates_within, factors, levels, strength, as_whole_number(max_runs, "max_runs"))
  # The level plan of rep(levels, factors) where it has fewer runs than every
  # construction, or answers where none does: the same as for the level list.
  if (!is.null(candidates$text))
    return(plan_frame(candidates))
  as.data.frame(candidates, stringsAsFactors = FALSE)
}

# The experiment for a number of factors or a list of levels: selection,
# construction and the symbols' relabelling in one call of the library, then
# names, labels, run order and replicates (as_experiment), all from one
# seed.  Errors and the construction's warnings name the user's call.
oa_design <- function(factors, levels, strength = 2, randomize = TRUE, factor.names = NULL,
                      seed = NULL, replications = 1, relabel = FALSE) {
  call <- sys.call()
  if (missing(factors) && !is.null(factor.names))
    factors <- length(factor.names)
  # A list of level labels for every factor gives the levels too.
  if (missing(levels)) {
    if (!is.list(factor.names) || length(factor.names) == 0L || any(lengths(factor.names) < 2L))
      stop("'levels' is missing: give the levels, or 'factor.names' as a list of the level labels of every factor",
           call. = FALSE)
    levels <- lengths(factor.names)
  }
  strength <- as_whole_number(strength, "strength")
  if (is_level_list(factors, levels)) {
    levels <- level_list(factors, levels)
    build <- function(relabel) {
      design <- in_call(.Call(C_oa_levels_design, levels, strength), call)
      design <- library_warnings(design, call)
      if (relabel) relabel_columns(design) else design
    }
  } else {
    factors <- as_whole_number(factors, "factors")
    levels <- as_whole_number(levels, "levels")
    build <- function(relabel) {
      design <- in_call(.Call(C_oa_design_build, factors, levels, strength, relabel), call)
      attr(design, "levels") <- levels
      attr(design, "strength") <- strength
      library_warnings(design, call)
    }
  }
  as_experiment(build, factor.names, randomize, seed, replications, relabel)
}

# A list of levels (more than one number, or one without a number of
# factors) rather than one number of levels for a number of factors.
is_level_list <- function(factors, levels)
  missing(factors) || (is.numeric(levels) && length(levels) > 1L)

# The levels as integers, one per factor; factors, when given, must count
# them.
level_list <- function(factors, levels) {
  # One conversion: NA for NA, infinite and out-of-range values, and a
  # fraction no longer equal to its value.
  values <- if (is.numeric(levels)) suppressWarnings(as.integer(levels)) else NA_integer_
  ok <- length(values) >= 1L && !anyNA(values) && (is.integer(levels) || all(values == levels))
  if (!isTRUE(ok))
    stop(sprintf("'levels' must be whole numbers between %d and %d, one per factor",
                 -.Machine$integer.max, .Machine$integer.max), call. = FALSE)
  if (!missing(factors) && !identical(as_whole_number(factors, "factors"), length(levels)))
    stop(sprintf("'factors' is %s but 'levels' lists %d factors", format(factors), length(levels)),
         call. = FALSE)
  values
}

# The level-list plan as a data frame of one row (runs, strength, the base
# array and the methods applied to it) with the whole plan as the attribute
# "plan".
level_plan <- function(levels, strength, max_runs) {
  plan <- .Call(C_oa_levels_plan, levels, strength)
  if (!is.null(max_runs) && plan$runs > as_whole_number(max_runs, "max_runs"))
    stop(sprintf("No design gives the levels %s with strength %d in at most %d runs: the fewest runs are %d, from %s.",
                 level_text(levels), strength, as_whole_number(max_runs, "max_runs"), plan$runs,
                 plan$base), call. = FALSE)
  plan_frame(plan)
}

# The data frame of one row of a plan (its levels, runs, strength, base and
# methods) with the whole plan as the attribute "plan".
plan_frame <- function(plan)
  structure(data.frame(levels = plan_levels(plan), runs = plan$runs, strength = plan$strength,
                       base = plan$base, methods = paste(plan$methods, collapse = "; "),
                       stringsAsFactors = FALSE),
            plan = plan)

# The levels of a plan in exponent form, as its text's first line
# "OA(N, L), strength t" gives them (no pass over a long list).
plan_levels <- function(plan)
  sub("^OA\\([0-9]+, (.*)\\), strength [0-9]+$", "\\1", sub("\n.*", "", plan$text))
