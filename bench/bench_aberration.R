# The time of the least-aberration column search: oa_design for a list of
# levels (plan, pool, search, build and the strength check), against
# DoE.base's oa.design(..., columns = "min34") on the same request when that
# package can be loaded (installed by hand into a private library, e.g.
# R_LIBS=rlib:/tmp/peers; it is no dependency of oalib).  Both patterns
# (runs, A3, A4) are counted by oa_gwlp.
# Run with the package installed: R_LIBS=rlib Rscript bench/bench_aberration.R, or
# make r-bench PEERS=/tmp/peers (a private library holding DoE.base).
library(oalib)

repetitions <- 5L
requests <- list(
  list(levels = c(2, 3, 3, 3, 3)),
  list(levels = c(6, 3, 3, 3)),
  list(levels = c(4, 2, 2, 2, 2, 2, 2)),
  list(levels = c(2, 3, 3, 3, 3, 3, 3)),
  list(levels = rep(3, 5)),
  list(levels = c(2, 2, 2, 3, 3, 3, 3)),
  list(levels = c(4, 4, 2, 2, 2)),
  list(levels = c(6, 2, 2, 2)),
  list(levels = rep(4, 4)),
  list(levels = rep(2, 6), nruns = 16),
  list(levels = rep(2, 10), nruns = 32),
  list(levels = c(2, 3, 3, 3, 3), nruns = 36)
)

# Attached, not only loaded: min34 finds its helpers on the search path
# (loaded alone, it returns the first columns quickly).
peer <- suppressWarnings(suppressPackageStartupMessages(require("DoE.base", character.only = TRUE, quietly = TRUE)))

seconds <- function(f) {
  start <- proc.time()[["elapsed"]]
  value <- f()
  list(time = proc.time()[["elapsed"]] - start, value = value)
}
# The median of the repetitions; a call beyond two seconds is not repeated.
median_time <- function(f) {
  runs <- list(seconds(f))
  while (length(runs) < repetitions && runs[[1]]$time < 2)
    runs[[length(runs) + 1L]] <- seconds(f)
  list(time = stats::median(vapply(runs, `[[`, numeric(1), "time")), value = runs[[1]]$value)
}
codes <- function(d) {
  if (is.matrix(d)) {
    attributes(d) <- list(dim = dim(d))
    return(d)
  }
  vapply(d, function(f) as.integer(f) - 1L, integer(nrow(d)))
}
figures <- function(d, levels) {
  g <- oa_gwlp(codes(d), levels = levels)
  sprintf("%4d %7.3f %7.3f", nrow(d), g[[4]], if (length(g) > 4L) g[[5]] else 0)
}

invisible(oa_design(levels = c(2, 3, 3), randomize = FALSE)) # warm-up: the planner's tables
cat(sprintf("%-24s %-22s %-22s %9s %9s %7s\n", "request", "oalib runs A3 A4", "min34 runs A3 A4",
            "oalib ms", "min34 ms", "ratio"))
ratios <- numeric(0)
for (r in requests) {
  levels <- r$levels
  ours <- median_time(function() oa_design(levels = levels, nruns = r$nruns, randomize = FALSE))
  label <- paste0(oalib:::level_text(as.integer(levels)), if (!is.null(r$nruns)) sprintf(" N=%d", r$nruns) else "")
  theirs <- NULL
  if (peer) {
    # nruns only when asked for: oa.design reads a missing nruns differently from NULL.
    peer_args <- c(list(nlevels = levels, columns = "min34", randomize = FALSE),
                   if (!is.null(r$nruns)) list(nruns = r$nruns))
    theirs <- tryCatch(median_time(function()
      suppressWarnings(suppressMessages(do.call(DoE.base::oa.design, peer_args)))),
      error = function(e) NULL)
  }
  peer_figures <- if (is.null(theirs)) "-" else figures(theirs$value, levels)
  peer_ms <- if (is.null(theirs)) NA_real_ else theirs$time * 1000
  ratio <- ours$time * 1000 / peer_ms
  if (!is.na(ratio))
    ratios <- c(ratios, ratio)
  cat(sprintf("%-24s %-22s %-22s %9.1f %9.1f %7.2f\n", label, figures(ours$value, levels), peer_figures,
              ours$time * 1000, peer_ms, ratio))
}
if (length(ratios) > 0L) {
  worst <- max(ratios)
  cat(sprintf("%-40s %9.2fx  goal <= 1x: %s\n", "slowest oalib / min34", worst, if (worst <= 1) "met" else "MISSED"))
} else {
  cat("DoE.base is not installed: no min34 times to compare (install it into a private library to compare).\n")
}
