# A design for a number of factors at a number of levels, or for a list of
# factor levels: the candidates of the selector (fewest runs first) or the
# plan of the level-list selector, and the design built in one call.

oa_choose <- function(factors, levels, strength = 2, max_runs = NULL, nruns = NULL,
                      aberration = c("least", "none")) {
  aberration <- match.arg(aberration)
  strength <- as_whole_number(strength, "strength")
  runs <- run_count(nruns)
  if (is_level_list(factors, levels))
    return(level_plan(level_list(factors, levels), strength, max_runs, runs, aberration))
  factors <- as_whole_number(factors, "factors")
  levels <- as_whole_number(levels, "levels")
  if (runs > 0L) {
    # Where no construction answers (levels no prime power), the plan of the level list.
    at <- tryCatch(.Call(C_oa_candidates_at, factors, levels, strength, runs), error = function(e) e)
    if (inherits(at, "error")) {
      if (startsWith(conditionMessage(at), "No design has exactly") || factors < 1L || strength < 1L ||
          strength > factors || levels < 2L)
        stop(at)
      return(level_plan(rep(levels, factors), strength, max_runs, runs, aberration))
    }
    candidates <- as.data.frame(at, stringsAsFactors = FALSE)
    if (!is.null(max_runs))
      candidates <- candidates[candidates$runs <= as_whole_number(max_runs, "max_runs"), , drop = FALSE]
    rownames(candidates) <- NULL
    return(candidates)
  }
  candidates <- if (is.null(max_runs))
    .Call(C_oa_candidates, factors, levels, strength)
  else
    .Call(C_oa_candidates_within, factors, levels, strength, as_whole_number(max_runs, "max_runs"))
  # The level plan of rep(levels, factors) where it has fewer runs than every
  # construction, or answers where none does: the same as for the level list.
  if (!is.null(candidates$text))
    return(if (aberration == "least") level_plan(rep(levels, factors), strength, max_runs, 0L, aberration)
           else plan_frame(candidates))
  as.data.frame(candidates, stringsAsFactors = FALSE)
}

# The experiment for a number of factors or a list of levels: selection,
# construction and the symbols' relabelling in one call of the library, then
# names, labels, run order and replicates (as_experiment), all from one
# seed.  Errors and the construction's warnings name the user's call.
oa_design <- function(factors, levels, strength = 2, randomize = TRUE, factor.names = NULL,
                      seed = NULL, replications = 1, relabel = FALSE, nruns = NULL,
                      aberration = c("least", "none")) {
  call <- sys.call()
  aberration <- match.arg(aberration)
  runs <- run_count(nruns)
  # Today's first columns of the fewest runs, or the run count and columns chosen.
  chosen <- runs > 0L || aberration == "least"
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
      design <- in_call(if (chosen)
                          .Call(C_oa_practical_levels, levels, strength, runs, aberration == "least")
                        else
                          .Call(C_oa_levels_design, levels, strength), call)
      design <- library_warnings(design, call)
      if (relabel) relabel_columns(design) else design
    }
  } else {
    factors <- as_whole_number(factors, "factors")
    levels <- as_whole_number(levels, "levels")
    build <- function(relabel) {
      design <- in_call(if (chosen)
                          .Call(C_oa_practical_design, factors, levels, strength, relabel, runs,
                                aberration == "least")
                        else
                          .Call(C_oa_design_build, factors, levels, strength, relabel), call)
      if (chosen) {
        # The builder's plan, completed from the other attributes by the experiment.
        attr(design, "plan") <- list(columns = attr(design, "columns", exact = TRUE),
                                     replicates = attr(design, "replicates", exact = TRUE))
        attr(design, "columns") <- NULL
        attr(design, "replicates") <- NULL
      }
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

# nruns as a run count for the library: 0 for the fewest (NULL).
run_count <- function(nruns) {
  if (is.null(nruns))
    return(0L)
  runs <- as_whole_number(nruns, "nruns")
  if (runs < 1L)
    stop(sprintf("'nruns' must be a run count of at least 1; %d was asked for", runs), call. = FALSE)
  runs
}

# The level-list plan as a data frame of one row (runs, strength, the base
# array and the methods applied to it, and how the columns were chosen)
# with the whole plan as the attribute "plan".
level_plan <- function(levels, strength, max_runs, runs = 0L, aberration = "least") {
  chosen <- runs > 0L || aberration == "least"
  plan <- if (chosen)
    .Call(C_oa_practical_plan, levels, strength, runs, aberration == "least")
  else
    .Call(C_oa_levels_plan, levels, strength)
  if (!is.null(max_runs) && plan$runs > as_whole_number(max_runs, "max_runs"))
    stop(sprintf("No design gives the levels %s with strength %d in at most %d runs: the fewest runs are %d, from %s.",
                 level_text(levels), strength, as_whole_number(max_runs, "max_runs"), plan$runs,
                 plan$base), call. = FALSE)
  frame <- plan_frame(plan)
  if (chosen) {
    frame$columns <- plan$columns
    attr(frame, "plan") <- plan
  }
  frame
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
