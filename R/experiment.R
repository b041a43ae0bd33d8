# From an array to an experiment: factor names and level labels, a run order
# drawn from R's generator, replicates, and the plan that produced the array.
#
# The array is a 0-based integer matrix, one row per run, with the
# attributes the builders set ("construction", "int1", "levels" as one
# number or one per column, "strength", optionally "plan" and "gwlp").

oa_experiment <- function(design, factor.names = NULL, randomize = TRUE,
                          seed = NULL, replications = 1L, relabel = FALSE) {
  refuse_na(design, "design")
  as_experiment(design, factor.names, randomize, seed, replications, relabel)
}

# The seam the builders call.  design is the matrix, or a function of one
# flag that builds it: then relabel is handed to the construction, so that
# the relabelling and the run order come from one seed.
as_experiment <- function(design, factor.names = NULL, randomize = TRUE,
                          seed = NULL, replications = 1L, relabel = FALSE) {
  randomize <- as_flag(randomize, "randomize")
  relabel <- as_flag(relabel, "relabel")
  replications <- as_whole_number(replications, "replications")
  if (replications < 1L)
    stop("'replications' must be at least 1", call. = FALSE)
  if (!is.null(seed))
    seed <- as_whole_number(seed, "seed")
  with_seed(seed, {
    built <- is.function(design)
    design <- experiment_array(if (built) design(relabel) else design)
    if (relabel && !built)
      design <- relabel_columns(design)
    runs <- nrow(design)
    if (as.double(runs) * replications > .Machine$integer.max)
      stop("'replications' copies of the design would exceed R's integer row limit",
           call. = FALSE)
    # The replicates' run orders, the order table and the factor columns
    # (with their transient labels) are admitted before the first is drawn.
    rows <- as.double(runs) * replications
    .Call(C_oa_admit_memory, rows * 4 * (ncol(design) + 8) + replications * 64, "The experiment")
    # Replicate b is a complete copy of the design in rows (b-1)N+1 ... bN,
    # its run order drawn on its own: replicates are blocks.  Blocks of a
    # blocked design follow each other within a replicate, each in its own
    # order.
    blocks <- attr(design, "blocks", exact = TRUE)
    std <- unlist(lapply(seq_len(replications), function(b)
      block_order(runs, blocks, randomize)))
    order <- data.frame(run.no.in.std.order = std,
                        run.no = seq_along(std),
                        rep = rep(seq_len(replications), each = runs))
    plan <- experiment_plan(design, relabel, randomize, seed, replications)
    build_experiment(design, std, order, plan, factor.names)
  })
}

# The rows of one replicate in run order: block by block (blocks NULL: one
# block), at random within a block when randomize is TRUE.
block_order <- function(runs, blocks, randomize) {
  if (is.null(blocks))
    return(if (randomize) sample.int(runs) else seq_len(runs))
  unlist(lapply(split(seq_len(runs), blocks), function(rows)
    if (randomize) rows[sample.int(length(rows))] else rows), use.names = FALSE)
}

# Evaluates expr with R's generator set by set.seed(seed), the caller's
# stream restored afterwards; with seed NULL, expr draws from the caller's
# stream.
with_seed <- function(seed, expr) {
  if (is.null(seed))
    return(expr)
  env <- globalenv()
  saved <- if (exists(".Random.seed", envir = env, inherits = FALSE))
    get(".Random.seed", envir = env, inherits = FALSE)
  on.exit(if (is.null(saved)) {
    if (exists(".Random.seed", envir = env, inherits = FALSE))
      rm(".Random.seed", envir = env)
  } else assign(".Random.seed", saved, envir = env))
  set.seed(seed)
  expr
}

# The array as an integer matrix with its symbols 0 ... s-1, its attributes
# kept.  Numbers are read as the checks read them (as_oa_codes): 1-based
# when every column's smallest value is 1.  A symbol outside the levels of
# its column is refused.
experiment_array <- function(design) {
  if (!is.matrix(design) || !is.numeric(design) || length(design) == 0L)
    stop("'design' must be an integer matrix with at least one row and one column",
         call. = FALSE)
  kept <- attributes(design)
  design <- as_oa_codes(design, "design", levels = FALSE)$codes
  attributes(design) <- kept
  levels <- column_levels(design)
  for (j in seq_len(ncol(design))) {
    outside <- design[, j] < 0L | design[, j] >= levels[[j]]
    if (any(outside))
      stop(sprintf("column %d of 'design' holds the symbol %d, outside the symbols 0 ... %d of its %d levels",
                   j, design[which(outside)[[1L]], j], levels[[j]] - 1L, levels[[j]]), call. = FALSE)
  }
  design
}

# The number of levels of every column: the "levels" attribute (one number
# for all columns, or one per column), else the largest symbol plus one.
column_levels <- function(design) {
  levels <- attr(design, "levels", exact = TRUE)
  k <- ncol(design)
  if (is.null(levels))
    return(vapply(seq_len(k), function(j) max(design[, j]) + 1L, integer(1)))
  levels <- as.integer(levels)
  if (length(levels) == 1L)
    levels <- rep(levels, k)
  if (length(levels) != k)
    stop(sprintf("the design's \"levels\" attribute has %d entries for %d columns",
                 length(levels), k), call. = FALSE)
  levels
}

# Relabels the symbols of every column by a random permutation, as
# oa_randomize does: one call for a design of equal levels, one per column
# otherwise (the draws are the same, column by column).
relabel_columns <- function(design) {
  levels <- column_levels(design)
  kept <- attributes(design)
  if (all(levels == levels[[1L]])) {
    design <- oa_randomize(design, levels[[1L]])
  } else {
    for (j in seq_len(ncol(design)))
      design[, j] <- oa_randomize(design[, j, drop = FALSE], levels[[j]])
  }
  attributes(design) <- kept
  design
}

# What produced the design, from its attributes; a "plan" attribute set by a
# builder is kept and completed.
experiment_plan <- function(design, relabel, randomize, seed, replications) {
  plan <- attr(design, "plan", exact = TRUE)
  if (is.null(plan))
    plan <- list()
  levels <- column_levels(design)
  strength <- attr(design, "strength", exact = TRUE)
  defaults <- list(
    construction = attr(design, "construction", exact = TRUE) %||% NA_character_,
    int1 = attr(design, "int1", exact = TRUE) %||% NA_integer_,
    runs = nrow(design),
    factors = ncol(design),
    levels = levels,
    strength = if (is.null(strength)) NA_integer_ else as.integer(strength),
    array = base_array_name(nrow(design), levels, strength),
    base = base_array_name(nrow(design), levels, strength))
  plan <- c(plan, defaults[setdiff(names(defaults), names(plan))])
  plan$relabelled <- relabel
  plan$randomized <- randomize
  plan$seed <- seed
  plan$replications <- replications
  plan
}

`%||%` <- function(a, b) if (is.null(a)) b else a

# "OA(N, k, q, t)" for equal levels, "OA(N, 2^1 3^7, t)" for mixed levels.
base_array_name <- function(runs, levels, strength) {
  t <- if (is.null(strength)) "t" else as.character(strength)
  if (all(levels == levels[[1L]]))
    return(sprintf("OA(%d, %d, %d, %s)", runs, length(levels), levels[[1L]], t))
  sprintf("OA(%d, %s, %s)", runs, level_text(levels), t)
}

# "2^1 3^3" for the levels 2, 3, 3, 3: runs of equal neighbours collected.
level_text <- function(levels) {
  runs <- rle(as.integer(levels))
  paste0(runs$values, "^", runs$lengths, collapse = " ")
}

# The level labels of every factor from factor.names: a character vector of
# names (labels 1 ... s), or a list of label vectors, named by the factors
# (unnamed entries are F1, F2, ...).  NULL for a design without names.
factor_labels <- function(factor.names, levels) {
  if (is.null(factor.names))
    return(NULL)
  k <- length(levels)
  if (!is.character(factor.names) && !is.list(factor.names))
    stop("'factor.names' must be a character vector of names or a list of level labels",
         call. = FALSE)
  if (length(factor.names) != k)
    stop(sprintf("'factor.names' names %d factors but the design has %d columns",
                 length(factor.names), k), call. = FALSE)
  if (is.character(factor.names)) {
    labels <- lapply(levels, function(s) as.character(seq_len(s)))
    names(labels) <- factor.names
  } else if (is.list(factor.names)) {
    labels <- lapply(seq_along(factor.names), function(j) {
      entry <- factor.names[[j]]
      if (is.null(entry))
        return(as.character(seq_len(levels[[j]])))
      if (!is.atomic(entry) || anyNA(entry))
        stop(sprintf("the labels of factor %d must be a vector without NA", j),
             call. = FALSE)
      as.character(entry)
    })
    names(labels) <- names(factor.names) %||% rep("", k)
  }
  unnamed <- is.na(names(labels)) | names(labels) == ""
  names(labels)[unnamed] <- paste0("F", which(unnamed))
  if (anyDuplicated(names(labels)))
    stop("'factor.names' must name every factor differently", call. = FALSE)
  for (j in seq_len(k)) {
    if (length(labels[[j]]) != levels[[j]])
      stop(sprintf("factor '%s' has %d levels but %d labels", names(labels)[[j]],
                   levels[[j]], length(labels[[j]])), call. = FALSE)
    if (anyDuplicated(labels[[j]]))
      stop(sprintf("the labels of factor '%s' must differ", names(labels)[[j]]),
           call. = FALSE)
  }
  labels
}

# The design in run order: a data frame of factors when there are names, the
# integer matrix otherwise.  The block of every run (the attribute "blocks"
# of the design, 1 ... b by row) becomes the factor Blocks, or the
# attribute "blocks" of the matrix in run order.
build_experiment <- function(design, std, order, plan, factor.names) {
  labels <- factor_labels(factor.names, plan$levels)
  gwlp <- attr(design, "gwlp", exact = TRUE)
  blocks <- attr(design, "blocks", exact = TRUE)
  if (is.null(labels)) {
    # The standard order of one copy is the design itself, without a copy.
    result <- if (identical(std, seq_len(nrow(design)))) design else design[std, , drop = FALSE]
    kept <- attributes(design)
    kept$dim <- dim(result)
    kept$dimnames <- if (!is.null(colnames(design))) list(NULL, colnames(design))
    if (!is.null(blocks)) kept$blocks <- blocks[std]
    attributes(result) <- kept
    attr(result, "run.order") <- order
    return(result)
  }
  if (!is.null(blocks) && "Blocks" %in% names(labels))
    stop("a blocked design cannot have a factor named 'Blocks'", call. = FALSE)
  columns <- lapply(seq_along(labels), function(j)
    with_contrasts(factor(labels[[j]][design[std, j] + 1L], levels = labels[[j]])))
  names(columns) <- names(labels)
  plan$factor.names <- names(labels)
  if (!is.null(blocks))
    columns$Blocks <- with_contrasts(factor(blocks[std], levels = seq_len(max(blocks))))
  result <- structure(columns, names = names(columns), row.names = seq_along(std),
                      class = c("oa_experiment", "data.frame"))
  attr(result, "run.order") <- order
  attr(result, "plan") <- plan
  attr(result, "gwlp") <- gwlp
  result
}

# The factor with the contrasts of the usual effects: -1 and +1 for two
# levels (the coefficient of lm is half the effect), orthogonal polynomials
# in the values of numeric labels for more; other factors keep R's default.
with_contrasts <- function(f) {
  s <- nlevels(f)
  if (s == 2L) {
    stats::contrasts(f) <- matrix(c(-1, 1), 2L, 1L, dimnames = list(levels(f), ""))
  } else if (s > 2L) {
    scores <- suppressWarnings(as.numeric(levels(f)))
    if (!anyNA(scores) && all(is.finite(scores)) && !anyDuplicated(scores))
      stats::contrasts(f) <- stats::contr.poly(s, scores = scores)
  }
  f
}

# The names of the factors of an experiment (without Blocks and the
# responses added), and of its responses: every other column but Blocks.
experiment_factor_names <- function(x) {
  plan <- attr(x, "plan", exact = TRUE)
  plan$factor.names %||% names(x)[seq_len(min(plan$factors %||% ncol(x), ncol(x)))]
}

is_blocked <- function(x)
  inherits(x, "oa_experiment") && !is.null(attr(x, "plan", exact = TRUE)$blocks) &&
  "Blocks" %in% names(x)

response_names <- function(x) {
  if (!inherits(x, "oa_experiment") || is.null(attr(x, "plan", exact = TRUE)))
    return(character(0))
  setdiff(names(x), c(experiment_factor_names(x), if (is_blocked(x)) "Blocks"))
}

# The factors of a design as the checks see them: for an experiment the
# data frame of its factors (no Blocks, no responses), anything else as it
# is.
design_factors <- function(x) {
  if (!inherits(x, "oa_experiment") || is.null(attr(x, "plan", exact = TRUE)))
    return(x)
  factors <- experiment_factor_names(x)
  missing <- setdiff(factors, names(x))
  if (length(missing))
    stop(sprintf("the experiment has lost its factor%s %s", if (length(missing) > 1L) "s" else "",
                 paste0("'", missing, "'", collapse = ", ")), call. = FALSE)
  unclass_experiment(x)[factors]
}

print.oa_experiment <- function(x, ...) {
  plan <- attr(x, "plan", exact = TRUE)
  if (!is.null(plan))
    cat(experiment_heading(x, plan), "\n", sep = "")
  print(as.data.frame(unclass_experiment(x)), ...)
  invisible(x)
}

# One line: runs, factors, strength, the base array and the run order.
experiment_heading <- function(x, plan) {
  built <- if (!is.na(plan$construction)) sprintf("%s, %s", plan$base, plan$construction)
           else if (identical(plan$base, plan$array)) plan$base
           else sprintf("%s from %s", plan$array, plan$base)
  responses <- response_names(x)
  sprintf("%d runs, %d factors, strength %s (%s)%s%s%s%s", nrow(x), length(experiment_factor_names(x)),
          if (is.na(plan$strength)) "unknown" else plan$strength, built,
          if (plan$replications > 1L) sprintf(", %d replicates", plan$replications) else "",
          if (is_blocked(x)) sprintf(", %d blocks", nlevels(x$Blocks)) else "",
          if (plan$randomized) ", run order randomized" else ", standard run order",
          if (length(responses)) sprintf(", response%s %s", if (length(responses) > 1L) "s" else "",
                                         paste(responses, collapse = ", ")) else "")
}

# A part of an experiment is no longer the design its plan describes: a
# plain data frame.
`[.oa_experiment` <- function(x, ...) {
  part <- NextMethod()
  if (is.data.frame(part)) unclass_experiment(part) else part
}

unclass_experiment <- function(x) {
  attr(x, "run.order") <- NULL
  attr(x, "plan") <- NULL
  attr(x, "gwlp") <- NULL
  class(x) <- "data.frame"
  x
}

summary.oa_experiment <- function(object, ...) {
  plan <- attr(object, "plan", exact = TRUE)
  design <- design_factors(object)
  factors <- data.frame(
    factor = names(design),
    levels = vapply(design, nlevels, integer(1)),
    labels = vapply(design, function(f) paste(levels(f), collapse = ", "), character(1)),
    row.names = NULL, stringsAsFactors = FALSE)
  gwlp <- attr(object, "gwlp", exact = TRUE) %||% oa_gwlp(design)
  part <- design_codes(design)
  regular <- regular_structure(part$codes, part$levels)
  letters <- factor_letters(part$names)
  structure(list(runs = nrow(object), plan = plan, factors = factors,
                 gwlp = gwlp, resolution = gwlp_resolution(gwlp),
                 generators = if (!is.null(regular)) generator_text(regular, letters),
                 letters = if (!is.null(regular)) stats::setNames(part$names, letters),
                 blocks = plan$blocks, responses = response_names(object)),
            class = "summary.oa_experiment")
}

# The first 12 items joined by commas, and how many more where to see them.
first_items <- function(items, where) {
  if (length(items) <= 12L)
    return(paste(items, collapse = ", "))
  sprintf("%s, ... (%d in all: %s)", paste(items[1:12], collapse = ", "), length(items), where)
}

# The resolution: the first i > 0 with A_i != 0 in the generalized
# word-length pattern A_0, A_1, ... (Xu and Wu 2001); Inf when none is.
gwlp_resolution <- function(gwlp) {
  if (is.null(gwlp))
    return(NULL)
  # The entries are exact rationals rounded to doubles: zero is exactly 0,
  # and the smallest nonzero entry, 1 / N^2, is far above the rounding.
  nonzero <- which(gwlp[-1L] != 0)
  if (length(nonzero) == 0L) Inf else nonzero[[1L]]
}

print.summary.oa_experiment <- function(x, ...) {
  plan <- x$plan
  cat("Orthogonal-array experiment\n")
  cat(sprintf("  runs:      %d", x$runs))
  if (!is.null(plan) && plan$replications > 1L)
    cat(sprintf(" (%d replicates of %d)", plan$replications, plan$runs))
  cat("\n")
  if (!is.null(plan)) {
    cat(sprintf("  strength:  %s\n", if (is.na(plan$strength)) "unknown" else plan$strength))
    if (!identical(plan$array, plan$base))
      cat(sprintf("  array:     %s\n", plan$array))
    cat(sprintf("  plan:      %s", plan$base))
    if (!is.na(plan$construction))
      cat(sprintf(", construction \"%s\"", plan$construction))
    if (!is.na(plan$int1) && plan$int1 != 0L)
      cat(sprintf(", int1 = %d", plan$int1))
    cat("\n")
    for (method in plan$methods)
      cat(sprintf("    then:    %s\n", method))
    if (length(plan$columns) == 1L && nzchar(plan$columns))
      cat(sprintf("  columns:   %s\n", plan$columns))
    cat(sprintf("  run order: %s%s\n",
                if (plan$randomized) "randomized" else "standard",
                if (is.null(plan$seed)) "" else sprintf(" (seed %d)", plan$seed)))
    cat(sprintf("  symbols:   %s\n", if (plan$relabelled) "relabelled at random" else "as constructed"))
  }
  if (!is.null(x$gwlp)) {
    cat(sprintf("  GWLP:      %s\n", paste(as.character(signif(x$gwlp, 4)), collapse = " ")))
    cat(sprintf("  resolution: %s\n", format(x$resolution)))
  }
  if (!is.null(x$letters)) {
    cat(sprintf("  generators: %s\n", if (length(x$generators)) first_items(x$generators, "oa_aliases")
                else "none (a full factorial)"))
    cat(sprintf("  letters:   %s\n", first_items(paste(names(x$letters), "=", x$letters), "oa_aliases")))
  }
  if (!is.null(x$blocks))
    cat(sprintf("  blocks:    %s\n", block_text(x$blocks)))
  if (length(x$responses))
    cat(sprintf("  responses: %s\n", paste(x$responses, collapse = ", ")))
  cat("  factors:\n")
  print(x$factors, row.names = FALSE, right = FALSE)
  invisible(x)
}
