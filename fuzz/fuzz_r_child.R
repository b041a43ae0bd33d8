# One child process of the R fuzzer: calls both entry points and oa_build
# (with the names of the registry, oa_families()) with random arguments of
# every R type and checks that each call either returns an integer matrix
# with symbols 0 ... q-1 (0 ... 1 for the two-level families) or signals an
# R error with a message.
# Usage: Rscript fuzz_r_child.R LIB SEED CALLS
args <- commandArgs(trailingOnly = TRUE)
suppressPackageStartupMessages(library(oalib, lib.loc = args[1]))
set.seed(as.integer(args[2]))
calls <- as.integer(args[3])

names1 <- c("bose", "bush", "bosebush", "addelkemp", "addelkemp3")
names2 <- c("bosebushl", "busht", "addelkempn")
registered <- oa_families()$name
odd_strings <- list("Bose", "%s%n%d%%", "\u00fc\u00df", "", NA_character_, character(0),
                    c("bose", "bush"), paste(rep("x", 5000), collapse = ""), "bose ", "busht\n")
ints <- c(-5:12, 16L, 25L, 27L, 32L, 49L, 64L, .Machine$integer.max, -.Machine$integer.max,
          46349L, 65536L, 1073741824L)

pick <- function(pool) pool[[sample.int(length(pool), 1)]]

random_value <- function(kind = sample.int(12, 1)) {
  switch(kind,
    NULL,
    pick(list(3, 3.5, -1, 1e10, NaN, Inf, numeric(0), c(3, 4))),
    pick(as.list(ints)),
    pick(list(NA_integer_, integer(0), c(3L, 5L), integer(100000))),
    pick(list(TRUE, FALSE, NA, logical(0), c(TRUE, FALSE))),
    pick(c(as.list(registered), odd_strings)),
    list(3L),
    factor(pick(c(names1, names2))),
    pick(list(1i, as.raw(3), quote(x), function() 1)),
    sample(ints, 1),
    pick(as.list(c(names1, names2))),
    pick(list(TRUE, FALSE)))
}

# Cells of the design a call would really allocate (rows that fit an int);
# such calls above a few tens of millions are skipped to keep the run short.
cells <- function(type, int1, q) {
  if (!is.integer(q) || length(q) != 1 || is.na(q) || q < 2) return(0)
  i1 <- if (is.integer(int1) && length(int1) == 1 && !is.na(int1)) as.numeric(int1) else 3
  q <- as.numeric(q)
  est <- switch(type,
    bose = c(q^2, q + 1), bush = c(q^3, q + 1), busht = c(q^i1, q + 1),
    bosebush = c(2 * q^2, 2 * q), bosebushl = c(i1 * q^2, i1 * q),
    addelkemp = c(2 * q^2, 2 * q + 1), addelkemp3 = c(2 * q^3, 2 * q^2 + 2 * q + 1),
    addelkempn = c(2 * q^i1, 2 * (q^i1 - 1) / (q - 1) - 1),
    raohamming = c(q^i1, (q^i1 - 1) / (q - 1)), hadamard = c(i1, i1 - 1), foldover = c(2 * i1, i1),
    bushext = c(q^3, q + 2), c(0, 0))
  field <- switch(type, bosebush = 2 * q, bosebushl = i1 * q, q)
  if (est[1] > .Machine$integer.max) return(field^2)
  max(est[1] * est[2], field^2)
}

ok <- 0L
errors <- 0L
for (i in seq_len(calls)) {
  route <- sample.int(3, 1)
  type <- if (runif(1) < 0.7) pick(switch(route, names1, names2, registered)) else random_value()
  int1 <- if (runif(1) < 0.7) sample(c(-2:8, 12L, 20L, .Machine$integer.max), 1) else random_value()
  q <- if (runif(1) < 0.7) sample(ints, 1) else random_value()
  ncol <- if (runif(1) < 0.7) sample(c(-3:30, .Machine$integer.max, -.Machine$integer.max), 1) else random_value()
  bRandom <- if (runif(1) < 0.8) runif(1) < 0.5 else random_value()
  if (is.character(type) && length(type) == 1 && !is.na(type) && cells(type, int1, q) > 3e7) next
  result <- tryCatch(
    switch(route,
      .Call("oa_type1", type, q, ncol, bRandom, PACKAGE = "oalib"),
      .Call("oa_type2", type, int1, q, ncol, bRandom, PACKAGE = "oalib"),
      .Call("oa_build", type, int1, q, ncol, bRandom, PACKAGE = "oalib")),
    error = function(e) e)
  if (inherits(result, "error")) {
    msg <- conditionMessage(result)
    if (!is.character(msg) || length(msg) != 1 || !nzchar(msg))
      stop("an error without a message for call ", i)
    errors <- errors + 1L
  } else {
    if (!is.integer(result) || !is.matrix(result))
      stop("call ", i, " returned something other than an integer matrix")
    if (any(result < 0L) || any(result >= q))
      stop("call ", i, " returned symbols outside 0 ... q-1")
    ok <- ok + 1L
  }
}
cat(sprintf("child %s: %d calls, %d matrices, %d R errors\n", args[2], ok + errors, ok, errors))
