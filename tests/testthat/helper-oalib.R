# Calls of the entry points by their registered names, as any R code outside
# the package reaches them.
call1 <- function(type, q, ncol, bRandom)
  .Call("oa_type1", type, q, ncol, bRandom, PACKAGE = "oalib")
call2 <- function(type, int1, q, ncol, bRandom)
  .Call("oa_type2", type, int1, q, ncol, bRandom, PACKAGE = "oalib")
call_build <- function(name, int1, q, ncol, randomize)
  .Call("oa_build", name, int1, q, ncol, randomize, PACKAGE = "oalib")

# The value of expr, with the warnings of the Addelman-Kempthorne design
# with 2q + 1 columns held back: what the entry points print on the console
# and the R warnings of the R-level functions.
quietly <- function(expr) {
  utils::capture.output(value <- suppressWarnings(expr))
  value
}

# The design a routine of the R-level functions returns, without the
# warnings it held back from the console.
without_warnings <- function(A) {
  attr(A, "warnings") <- NULL
  A
}

# The message of the error raised by expr (NA when there is none), for
# comparisons of whole texts.
error_text <- function(expr)
  tryCatch({ expr; NA_character_ }, error = conditionMessage)

# Every set of t columns holds every t-tuple of the q symbols equally often:
# counted by brute force over all column subsets.
has_strength <- function(A, t, q) {
  per_tuple <- nrow(A) / q^t
  if (per_tuple != round(per_tuple) || ncol(A) < t)
    return(FALSE)
  weights <- q^(seq_len(t) - 1)
  all(apply(utils::combn(ncol(A), t), 2, function(cols) {
    codes <- drop(A[, cols, drop = FALSE] %*% weights)
    all(tabulate(codes + 1, nbins = q^t) == per_tuple)
  }))
}

# Bose's array for a prime q from arithmetic mod q: row i*q + j is
# (i, j, j + i, j + 2i, ..., j + (q-1)i).
bose_mod_p <- function(q) {
  i <- rep(0:(q - 1), each = q)
  j <- rep(0:(q - 1), times = q)
  A <- cbind(i, sapply(0:(q - 1), function(m) (j + m * i) %% q))
  dimnames(A) <- NULL
  storage.mode(A) <- "integer"
  A
}

# Bush's array of strength t for a prime q: run r is the polynomial whose
# coefficients are the base-q digits of r (constant term first); column 1
# holds the leading coefficient, column x + 2 the value at x.
bush_mod_p <- function(q, t) {
  runs <- 0:(q^t - 1)
  coef <- sapply(0:(t - 1), function(k) (runs %/% q^k) %% q)
  values <- sapply(0:(q - 1), function(x) drop(coef %*% (x^(0:(t - 1)))) %% q)
  A <- cbind(coef[, t], values)
  dimnames(A) <- NULL
  storage.mode(A) <- "integer"
  A
}

# The relabelling expected from R's own generator: per column, q uniforms
# from runif and symbol s replaced by the rank of draw s (0 = smallest).
relabel_with_runif <- function(A, q) {
  for (column in seq_len(ncol(A))) {
    ranks <- rank(stats::runif(q), ties.method = "first") - 1L
    A[, column] <- as.integer(ranks[A[, column] + 1L])
  }
  A
}

# The number of uniforms drawn by expr (also when it fails), found by
# replaying R's stream.
draws_made <- function(expr, seed = 42) {
  set.seed(seed)
  tryCatch(expr, error = function(e) NULL)
  after <- .Random.seed
  set.seed(seed)
  for (n in 0:1000) {
    if (identical(.Random.seed, after))
      return(n)
    stats::runif(1)
  }
  NA_integer_
}

matrix_rows <- function(rows) {
  A <- do.call(rbind, rows)
  storage.mode(A) <- "integer"
  A
}

# The highest t for which every t columns are balanced, -1 for a symbol
# outside 0 ... q-1: counted by brute force.
brute_strength <- function(A, q) {
  if (any(A < 0 | A >= q))
    return(-1L)
  t <- 0L
  while (t < ncol(A) && has_strength(A, t + 1L, q))
    t <- t + 1L
  t
}

# The first multiple of 4 that oa_hadamard does not reach, found by asking
# for two columns of each order in turn (the texts that name it are checked
# against it).
first_missed_hadamard <- function() {
  N <- 4L
  while (!inherits(tryCatch(oa_hadamard(N, 2), error = identity), "error"))
    N <- N + 4L
  N
}

# Runs a child R process that loads oalib, runs the lines of setup, then
# `call` inside tryCatch; a second after the child has started it, sends it
# SIGINT and waits (up to 30 s) for the child to go on.  Returns the lines the
# child printed, its "caught ..." line (the call's value, or "interrupted")
# and the time from the signal to the child's handler.
interrupt_child <- function(setup, call) {
  dir <- tempfile("interrupt")
  dir.create(dir)
  script <- file.path(dir, "child.R")
  pid_file <- file.path(dir, "pid")
  out <- file.path(dir, "out")
  writeLines(c(
    "library(oalib)", setup,
    sprintf("writeLines(as.character(Sys.getpid()), %s)", deparse(pid_file)),
    sprintf("r <- tryCatch(%s, interrupt = function(e) 'interrupted')", call),
    "cat('caught', r, format(as.numeric(Sys.time()), digits = 15), '\\n')",
    "cat('R goes on\\n')"), script)
  env <- paste0("R_LIBS=", paste(.libPaths(), collapse = .Platform$path.sep))
  system2(file.path(R.home("bin"), "Rscript"), script, stdout = out, stderr = out, wait = FALSE, env = env)
  for (i in 1:600) if (!file.exists(pid_file)) Sys.sleep(0.05)
  testthat::expect_true(file.exists(pid_file))
  Sys.sleep(1) # well inside the call
  sent <- as.numeric(Sys.time())
  tools::pskill(as.integer(readLines(pid_file)), tools::SIGINT)
  for (i in 1:600) {
    if (any(grepl("R goes on", readLines(out)))) break
    Sys.sleep(0.05)
  }
  lines <- readLines(out)
  caught <- grep("^caught", lines, value = TRUE)
  latency <- if (length(caught) == 1) as.numeric(strsplit(caught, " ")[[1]][3]) - sent else NA
  list(lines = lines, caught = caught, latency = latency)
}
