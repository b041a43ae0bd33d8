# One child process of the R fuzzer: calls the registered .Call routines
# with random arguments of every R type (plausible ones most of the time) and
# checks that each call either returns a well-formed result or signals an R
# error with a message.  Each call is described in the log file before it
# runs, so that a call the system ends can be named.
# Usage: Rscript fuzz_r_child.R LIB SEED CALLS LOG
args <- commandArgs(trailingOnly = TRUE)
suppressPackageStartupMessages(library(oalib, lib.loc = args[1]))
set.seed(as.integer(args[2]))
calls <- as.integer(args[3])
log <- file(args[4], "w")

routines <- getDLLRegisteredRoutines("oalib")$.Call
names1 <- c("bose", "bush", "bosebush", "addelkemp", "addelkemp3")
names2 <- c("bosebushl", "busht", "addelkempn")
registered <- oa_families()$name
odd_strings <- list("Bose", "%s%n%d%%", "\u00fc\u00df", "", NA_character_, character(0),
                    c("bose", "bush"), paste(rep("x", 5000), collapse = ""), "bose ", "busht\n")
ints <- c(-5:12, 16L, 25L, 27L, 32L, 49L, 64L, .Machine$integer.max, -.Machine$integer.max,
          46349L, 65536L, 16381L, 1073741824L)

pick <- function(pool) pool[[sample.int(length(pool), 1)]]

random_design <- function() {
  switch(sample.int(6, 1),
    matrix(sample(0:2, 36, TRUE), 9, 4),
    matrix(0L, 4, 40),
    matrix(sample(c(0L, 1L, NA_integer_, -1L, .Machine$integer.max), 20, TRUE), 5, 4),
    matrix(integer(0), 0, 3),
    oa_bose(pick(list(2L, 3L, 5L))),
    matrix(sample(0:6, sample(1:400, 1) * 6, TRUE), ncol = 6))
}

random_value <- function(kind = sample.int(13, 1)) {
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
    pick(list(TRUE, FALSE)),
    random_design())
}

plausible <- function(p) runif(1) < p
an_int <- function(pool = ints) if (plausible(0.7)) sample(pool, 1) else random_value()
a_flag <- function() if (plausible(0.8)) runif(1) < 0.5 else random_value()
a_design <- function() if (plausible(0.8)) random_design() else random_value()
a_levels <- function() if (plausible(0.8)) sample(c(1:8, 10L, 12L), sample.int(9, 1), TRUE) else random_value()

# Bytes of the design a construction call would allocate, roughly, from the
# record's formulas (oa_family_size) and the field's tables; calls the
# library would admit but that take long (a few hundred MB and more) are
# skipped, while those beyond any memory stay in: the library must refuse
# them at once.
design_bytes <- function(type, int1, q) {
  if (!is.character(type) || length(type) != 1 || is.na(type)) return(0)
  if (!is.integer(q) || length(q) != 1 || is.na(q) || q < 2) return(0)
  i1 <- if (is.integer(int1) && length(int1) == 1 && !is.na(int1)) int1 else 3L
  size <- tryCatch(.Call(routines$oa_family_size, type, q, i1), error = function(e) NULL)
  if (is.null(size)) return(8 * as.numeric(q)^2)
  cells <- if (size[["runs"]] > .Machine$integer.max) 0 else size[["runs"]] * size[["columns"]]
  8 * max(cells, size[["field"]]^2)
}
too_slow <- function(bytes) bytes > 2e8 && bytes < 64e9

# The arguments of one call of routine name with n parameters.
arguments <- function(name, n) {
  a <- switch(name,
    oa_type1 = list(if (plausible(0.7)) pick(names1) else random_value(), an_int(), an_int(c(-3:30)), a_flag()),
    oa_type2 = list(if (plausible(0.7)) pick(names2) else random_value(), an_int(c(-2:8, 12L, 20L)), an_int(),
                    an_int(c(-3:30)), a_flag()),
    oa_build = list(if (plausible(0.7)) pick(registered) else random_value(), an_int(c(-2:8, 12L, 20L)), an_int(),
                    an_int(c(-3:30)), a_flag()),
    oa_randomize_levels = list(a_design(), an_int()),
    oa_families_table = list(),
    oa_family_size = list(if (plausible(0.7)) pick(registered) else random_value(), an_int(c(-2:8, 12L, 20L)),
                          an_int()),
    oa_candidates = list(an_int(), an_int(), an_int(1:5)),
    oa_candidates_within = list(an_int(), an_int(), an_int(1:5), an_int()),
    oa_design_build = list(an_int(1:40), an_int(), an_int(1:5), a_flag()),
    oa_verify_strength = list(a_design(), if (plausible(0.8)) an_int(c(0:8, 1L, 1L)) else a_levels(),
                              a_flag(), an_int(c(0:4, -1L))),
    oa_verify_gwlp = list(a_design(), a_levels()),
    oa_levels_plan = list(a_levels(), an_int(1:4)),
    oa_levels_design = list(a_levels(), an_int(1:4)),
    oa_practical_plan = list(a_levels(), an_int(1:4), an_int(c(0:40, 64L, 128L)), a_flag()),
    oa_practical_levels = list(a_levels(), an_int(1:4), an_int(c(0:40, 64L, 128L)), a_flag()),
    oa_practical_design = list(an_int(1:40), an_int(c(2:9, 11L, 13L)), an_int(1:5), a_flag(),
                               an_int(c(0:40, 64L, 128L)), a_flag()),
    oa_candidates_at = list(an_int(), an_int(), an_int(1:5), an_int(c(1:40, 64L, 128L))),
    oa_verify_agree = list(a_design()),
    oa_verify_triples = list(a_design()),
    NULL)
  if (is.null(a) || length(a) != n) a <- lapply(seq_len(n), function(i) random_value())
  a
}

describe <- function(x) {
  if (is.matrix(x)) return(sprintf("matrix<%s>[%d x %d]", typeof(x), nrow(x), ncol(x)))
  text <- tryCatch(paste(deparse(x, width.cutoff = 60L, nlines = 1L), collapse = ""), error = function(e) "?")
  substr(text, 1, 60)
}

counts <- setNames(integer(length(routines)), names(routines))
for (i in seq_len(calls)) {
  r <- routines[[sample.int(length(routines), 1)]]
  a <- arguments(r$name, r$numParameters)
  if (r$name %in% c("oa_type1", "oa_type2", "oa_build")) {
    type <- a[[1]]
    int1 <- if (r$name == "oa_type1") 3L else a[[2]]
    q <- if (r$name == "oa_type1") a[[2]] else a[[3]]
    if (too_slow(design_bytes(type, int1, q))) next
  }
  # q draws per column are the randomization's contract: a huge q takes
  # minutes (interruptibly, in little memory), too long for a fuzz call.
  if (r$name == "oa_randomize_levels" && is.integer(a[[2]]) && length(a[[2]]) == 1 && !is.na(a[[2]]) &&
      is.matrix(a[[1]]) && as.numeric(a[[2]]) * ncol(a[[1]]) > 1e8) next
  if (r$name %in% c("oa_design_build", "oa_practical_design") && is.integer(a[[2]]) && length(a[[2]]) == 1 &&
      !is.na(a[[2]]) && a[[2]] > 64L) next
  writeLines(sprintf("%s(%s)", r$name, paste(vapply(a, describe, ""), collapse = ", ")), log)
  flush(log)
  counts[r$name] <- counts[r$name] + 1L
  result <- tryCatch(do.call(.Call, c(list(r$address), a)), error = function(e) e)
  if (inherits(result, "error")) {
    msg <- conditionMessage(result)
    if (!is.character(msg) || length(msg) != 1 || !nzchar(msg))
      stop("an error without a message in ", r$name)
  } else if (r$name %in% c("oa_type1", "oa_type2", "oa_build", "oa_randomize_levels", "oa_design_build",
                           "oa_practical_levels", "oa_practical_design")) {
    if (!is.integer(result) || !is.matrix(result))
      stop(r$name, " returned something other than an integer matrix")
    if (length(result) > 0 && (anyNA(result) || any(result < 0L)))
      stop(r$name, " returned symbols outside 0 ... q-1")
  }
}
close(log)
cat(sprintf("child %s: %s\n", args[2], paste0(names(counts), "=", counts, collapse = " ")))
