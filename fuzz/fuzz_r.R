# The R fuzzer: runs child R processes that call the entry points with random
# arguments; a child that crashes or reports a bad result fails the run.
# Usage: Rscript fuzz/fuzz_r.R LIB SECONDS
args <- commandArgs(trailingOnly = TRUE)
lib <- normalizePath(args[1])
seconds <- as.numeric(args[2])
child <- file.path(dirname(normalizePath(sub("--file=", "", grep("--file=", commandArgs(), value = TRUE)))),
                   "fuzz_r_child.R")
start <- Sys.time()
seed <- 1L
total <- 0L
while (as.numeric(difftime(Sys.time(), start, units = "secs")) < seconds) {
  out <- system2(file.path(R.home("bin"), "Rscript"), c(shQuote(child), shQuote(lib), seed, 400),
                 stdout = TRUE, stderr = TRUE)
  status <- attr(out, "status")
  if (!is.null(status) && status != 0) {
    cat(out, sep = "\n")
    stop("child with seed ", seed, " failed with status ", status)
  }
  cat(tail(out, 1), "\n")
  total <- total + as.integer(sub("^child [0-9]+: ([0-9]+) calls.*", "\\1", tail(out, 1)))
  seed <- seed + 1L
}
cat(sprintf("R fuzzer: %d calls in %d child processes, no crash\n", total, seed - 1L))
