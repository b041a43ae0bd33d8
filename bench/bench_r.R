# Speed of the R entry point against R's own allocation of a matrix of the
# same size: oa_type1("bose", 256L, 0L, bRandom) builds a 65536 x 257 design.
# Run with the package installed, e.g. R_LIBS=rlib Rscript bench/bench_r.R
library(oalib)

repetitions <- 15L
seconds <- function(expr) {
  invisible(gc())
  start <- proc.time()[["elapsed"]]
  force(expr)
  proc.time()[["elapsed"]] - start
}

cases <- list(
  reference = function() matrix(0L, 65536L, 257L),
  bose = function() .Call("oa_type1", "bose", 256L, 0L, FALSE, PACKAGE = "oalib"),
  randomized = function() .Call("oa_type1", "bose", 256L, 0L, TRUE, PACKAGE = "oalib")
)
set.seed(1)
for (f in cases) f() # warm-up: field catalogue, page cache
times <- matrix(NA_real_, repetitions, length(cases), dimnames = list(NULL, names(cases)))
for (r in seq_len(repetitions))
  for (name in names(cases))
    times[r, name] <- seconds(cases[[name]]())
median_ms <- apply(times, 2, stats::median) * 1000

cat(sprintf("%-40s %10s\n", "median of 15 runs", "ms"))
cat(sprintf("%-40s %10.1f\n", "matrix(0L, 65536L, 257L)", median_ms[["reference"]]))
cat(sprintf("%-40s %10.1f\n", "oa_type1(\"bose\", 256L, 0L, FALSE)", median_ms[["bose"]]))
cat(sprintf("%-40s %10.1f\n", "oa_type1(\"bose\", 256L, 0L, TRUE)", median_ms[["randomized"]]))
report <- function(label, ratio, goal)
  cat(sprintf("%-40s %9.2fx  goal <= %gx: %s\n", label, ratio, goal,
              if (ratio <= goal) "met" else "MISSED"))
report("bose / reference", median_ms[["bose"]] / median_ms[["reference"]], 3)
report("bose randomized / reference", median_ms[["randomized"]] / median_ms[["reference"]], 4)
