# The R fuzzer: child R processes call every .Call routine the package
# registers (R_init_oalib, read back through getDLLRegisteredRoutines) with
# random arguments, each child under an address-space limit (ulimit -v) and a
# time limit, so that a crash, an allocation the system kills, or a hang
# shows as a finding.  Prints the inputs per routine and every finding with
# its seed and the call it was in; any finding fails the run.
# Usage: Rscript fuzz/fuzz_r.R LIB SECONDS [LIMIT_MB [CHILD_SECONDS]]
args <- commandArgs(trailingOnly = TRUE)
lib <- normalizePath(args[1])
seconds <- as.numeric(args[2])
limit_mb <- if (length(args) >= 3) as.numeric(args[3]) else 3072
child_seconds <- if (length(args) >= 4) as.numeric(args[4]) else 120
child <- file.path(dirname(normalizePath(sub("--file=", "", grep("--file=", commandArgs(), value = TRUE)))),
                   "fuzz_r_child.R")
suppressPackageStartupMessages(library(oalib, lib.loc = lib))
routines <- names(getDLLRegisteredRoutines("oalib")$.Call)
cat("routines:", paste(routines, collapse = " "), "\n")

start <- Sys.time()
seed <- 1L
counts <- setNames(integer(length(routines)), routines)
findings <- character(0)
while (as.numeric(difftime(Sys.time(), start, units = "secs")) < seconds) {
  log <- tempfile("fuzz")
  command <- sprintf("ulimit -v %d; exec timeout -s KILL %d %s %s %s %d 300 %s", as.integer(limit_mb * 1024),
                     as.integer(child_seconds), shQuote(file.path(R.home("bin"), "Rscript")), shQuote(child),
                     shQuote(lib), seed, shQuote(log))
  out <- suppressWarnings(system2("bash", c("-c", shQuote(command)), stdout = TRUE, stderr = TRUE))
  status <- attr(out, "status")
  summary <- grep("^child ", out, value = TRUE)
  if (length(summary) == 1) {
    fields <- strsplit(sub("^child [0-9]+: ", "", summary), " ")[[1]]
    for (f in fields) {
      kv <- strsplit(f, "=")[[1]]
      counts[kv[1]] <- counts[kv[1]] + as.integer(kv[2])
    }
  }
  if (!is.null(status) && status != 0) {
    last <- if (file.exists(log)) tail(readLines(log), 1) else "?"
    kind <- if (status == 137) "killed (out of memory or time)" else paste("status", status)
    findings <- c(findings, sprintf("seed %d: %s in %s", seed, kind, last))
    cat(tail(out, 5), sep = "\n")
  }
  unlink(log)
  seed <- seed + 1L
}
cat("inputs per routine:\n")
print(counts)
cat(sprintf("R fuzzer: %d calls in %d child processes under %d MB, %d findings\n", sum(counts), seed - 1L,
            as.integer(limit_mb), length(findings)))
if (length(findings) > 0) {
  cat(findings, sep = "\n")
  stop("the R fuzzer has findings")
}
