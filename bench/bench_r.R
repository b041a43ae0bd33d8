# Speed of the R entry point against R's own allocation of a matrix of the
# same size: oa_type1("bose", 256L, 0L, bRandom) builds a 65536 x 257 design
# (67 MB), row by row in C++, and transposes it once into the R matrix.
# Then the strength check of that design from R, oa_strength(A, 256), with 8
# worker threads against 1 (reading the R matrix, coding the columns and
# counting all share the threads).
# Run with the package installed, e.g. R_LIBS=rlib Rscript bench/bench_r.R
library(oalib)

repetitions <- 31L
seconds <- function(f) {
  invisible(gc())
  start <- proc.time()[["elapsed"]]
  value <- f()
  elapsed <- proc.time()[["elapsed"]] - start
  rm(value)
  elapsed
}

cases <- list(
  reference = function() matrix(0L, 65536L, 257L),
  bose = function() .Call("oa_type1", "bose", 256L, 0L, FALSE, PACKAGE = "oalib"),
  randomized = function() .Call("oa_type1", "bose", 256L, 0L, TRUE, PACKAGE = "oalib")
)
set.seed(1)
for (f in cases) f() # warm-up: field catalogue, page cache
times <- matrix(NA_real_, repetitions, length(cases), dimnames = list(NULL, names(cases)))
# Interleaved, each repetition in a rotated order, so that a slow spell of
# the machine falls on every case alike.
for (r in seq_len(repetitions)) {
  rotated <- (seq_along(cases) + r - 2L) %% length(cases) + 1L
  for (name in names(cases)[rotated])
    times[r, name] <- seconds(cases[[name]])
}
median_ms <- apply(times, 2, stats::median) * 1000

cat(sprintf("%-40s %10s\n", sprintf("median of %d interleaved runs", repetitions), "ms"))
cat(sprintf("%-40s %10.1f\n", "matrix(0L, 65536L, 257L)", median_ms[["reference"]]))
cat(sprintf("%-40s %10.1f\n", "oa_type1(\"bose\", 256L, 0L, FALSE)", median_ms[["bose"]]))
cat(sprintf("%-40s %10.1f\n", "oa_type1(\"bose\", 256L, 0L, TRUE)", median_ms[["randomized"]]))
report <- function(label, ratio, goal)
  cat(sprintf("%-40s %9.2fx  goal <= %gx: %s\n", label, ratio, goal,
              if (ratio <= goal) "met" else "MISSED"))
report("bose / reference", median_ms[["bose"]] / median_ms[["reference"]], 1.5)
report("bose randomized / reference", median_ms[["randomized"]] / median_ms[["reference"]], 2)

# The threaded strength check from R: 8 threads against 1.
A <- cases$bose()
check <- list(one = function() oa_strength(A, 256L, threads = 1L),
              eight = function() oa_strength(A, 256L, threads = 8L))
for (f in check) f()
checks <- 7L
check_times <- matrix(NA_real_, checks, 2L, dimnames = list(NULL, names(check)))
for (r in seq_len(checks))
  for (name in if (r %% 2L == 1L) names(check) else rev(names(check)))
    check_times[r, name] <- seconds(check[[name]])
check_ms <- apply(check_times, 2, stats::median) * 1000
cat(sprintf("%-40s %10.1f\n", "oa_strength(A, 256, threads = 1)", check_ms[["one"]]))
cat(sprintf("%-40s %10.1f\n", "oa_strength(A, 256, threads = 8)", check_ms[["eight"]]))
ratio <- check_ms[["one"]] / check_ms[["eight"]]
cat(sprintf("%-40s %9.2fx  goal >= 6x: %s\n", "1 thread / 8 threads", ratio,
            if (ratio >= 6) "met" else "MISSED"))

# The level-list planner against the symmetric selector for the same
# request: 20000 two-level factors as a level list and as k = 20000, q = 2
# (the planner searches the distinct levels and their counts).
# Each measurement is 20 calls, whose mean is reported.
calls <- 20L
plan_cases <- list(
  symmetric = function() for (i in seq_len(calls)) oa_choose(20000, 2),
  levels = function() for (i in seq_len(calls)) oa_choose(levels = rep(2, 20000))
)
for (f in plan_cases) f()
plan_times <- matrix(NA_real_, repetitions, length(plan_cases), dimnames = list(NULL, names(plan_cases)))
for (r in seq_len(repetitions)) {
  rotated <- (seq_along(plan_cases) + r - 2L) %% length(plan_cases) + 1L
  for (name in names(plan_cases)[rotated])
    plan_times[r, name] <- seconds(plan_cases[[name]])
}
plan_ms <- apply(plan_times, 2, stats::median) * 1000 / calls
cat(sprintf("%-40s %10.2f\n", "oa_choose(20000, 2)", plan_ms[["symmetric"]]))
cat(sprintf("%-40s %10.2f\n", "oa_choose(levels = rep(2, 20000))", plan_ms[["levels"]]))
report("levels / symmetric (20000 factors)", plan_ms[["levels"]] / plan_ms[["symmetric"]], 5)
