# Experiments from arrays: names and labels, run order, replicates, relabelling,
# the printed forms.

bose3 <- function() {
  A <- oa_bose(3)
  attr(A, "construction") <- "bose"
  attr(A, "int1") <- 0L
  attr(A, "levels") <- 3L
  attr(A, "strength") <- 2L
  A
}

labels4 <- list(temp = c("low", "mid", "high"), time = c(30, 10, 20),
                catalyst = c("Pt", "Pd", "Ni"), stir = NULL)

# The 0-based symbols of a data frame of factors, by each factor's levels.
factor_codes <- function(d) {
  A <- sapply(d, function(f) as.integer(f) - 1L)
  dimnames(A) <- NULL
  A
}

test_that("names and labels give a data frame of factors in run order", {
  A <- bose3()
  set.seed(11)
  e <- oa_experiment(A, factor.names = labels4)
  expect_s3_class(e, "data.frame")
  expect_named(e, c("temp", "time", "catalyst", "stir"))
  expect_true(all(vapply(e, is.factor, logical(1))))
  expect_identical(lapply(unclass(e), levels),
                   list(temp = c("low", "mid", "high"), time = c("30", "10", "20"),
                        catalyst = c("Pt", "Pd", "Ni"), stir = c("1", "2", "3")))
  order <- attr(e, "run.order")
  expect_identical(order$run.no, 1:9)
  expect_identical(sort(order$run.no.in.std.order), 1:9)
  # Run i is row run.no.in.std.order[i] of the array, symbol s as label s + 1.
  expect_identical(factor_codes(e), unclass(A)[order$run.no.in.std.order, ], ignore_attr = TRUE)
  plan <- attr(e, "plan")
  expect_identical(plan[c("construction", "runs", "factors", "strength", "base")],
                   list(construction = "bose", runs = 9L, factors = 4L, strength = 2L,
                        base = "OA(9, 4, 3, 2)"))
  # A character vector names the factors; the labels are 1 ... s.
  e <- oa_experiment(A, c("a", "b", "c", "d"), randomize = FALSE)
  expect_identical(levels(e$d), c("1", "2", "3"))
  expect_identical(factor_codes(e), unclass(A)[1:9, ], ignore_attr = TRUE)
  # Unnamed entries of a list are F1, F2, ...
  expect_named(oa_experiment(A, list(NULL, b = 1:3, NULL, NULL)), c("F1", "b", "F3", "F4"))
})

test_that("mixed levels take their counts from the levels attribute", {
  A <- matrix(c(0L, 0L, 1L, 1L, 0L, 1L, 2L, 3L), 4)
  attr(A, "levels") <- c(2L, 4L)
  e <- oa_experiment(A, list(switch = c("off", "on"), dose = c("a", "b", "c", "d")), randomize = FALSE)
  expect_identical(vapply(e, nlevels, integer(1)), c(switch = 2L, dose = 4L))
  expect_identical(attr(e, "plan")$base, "OA(4, 2^1 4^1, t)")
  expect_error(oa_experiment(A, list(switch = c("off", "on", "idle"), dose = letters[1:4])),
               "factor 'switch' has 2 levels but 3 labels", fixed = TRUE)
})

test_that("set.seed and seed = reproduce the run order; seed = leaves the caller's stream alone", {
  A <- bose3()
  set.seed(5); first <- attr(oa_experiment(A, labels4), "run.order")
  set.seed(5); again <- attr(oa_experiment(A, labels4), "run.order")
  expect_identical(first, again)
  # The permutation is sample.int's from the same state.
  set.seed(5); expect_identical(first$run.no.in.std.order, sample.int(9L))
  set.seed(99)
  before <- .Random.seed
  seeded <- attr(oa_experiment(A, labels4, seed = 5), "run.order")
  expect_identical(.Random.seed, before)
  expect_identical(seeded, first)
  expect_identical(attr(oa_experiment(unclass(A), seed = 5), "run.order"), first)
  # Without randomization nothing is drawn and the order is the standard one.
  expect_identical(draws_made(oa_experiment(A, labels4, randomize = FALSE)), 0L)
  expect_identical(attr(oa_experiment(A, labels4, randomize = FALSE), "run.order")$run.no.in.std.order, 1:9)
})

test_that("replicates are complete copies of the design, each in its own run order", {
  A <- bose3()
  set.seed(3)
  e <- oa_experiment(A, labels4, replications = 3)
  order <- attr(e, "run.order")
  expect_identical(nrow(e), 27L)
  expect_identical(order$rep, rep(1:3, each = 9))
  for (b in 1:3)
    expect_identical(sort(order$run.no.in.std.order[order$rep == b]), 1:9)
  expect_identical(factor_codes(e), unclass(A)[order$run.no.in.std.order, ], ignore_attr = TRUE)
  # Three copies of an OA(9, 4, 3, 2) are an OA(27, 4, 3, 2).
  expect_true(has_strength(factor_codes(e), 2, 3))
  expect_identical(attr(e, "plan")$replications, 3L)
  set.seed(3)
  expect_identical(order$run.no.in.std.order, c(sample.int(9L), sample.int(9L), sample.int(9L)))
  m <- oa_experiment(A, randomize = FALSE, replications = 2)
  expect_identical(unclass(m)[1:18, ], rbind(unclass(A), unclass(A))[1:18, ], ignore_attr = TRUE)
})

test_that("without names the integer matrix comes back in run order with its attributes", {
  A <- bose3()
  set.seed(8)
  m <- oa_experiment(A)
  order <- attr(m, "run.order")
  expect_true(is.integer(m) && is.matrix(m))
  expect_identical(dim(m), c(9L, 4L))
  expect_identical(unclass(m)[1:9, ], unclass(A)[order$run.no.in.std.order, ], ignore_attr = TRUE)
  expect_identical(attr(m, "construction"), "bose")
  expect_identical(attr(m, "strength"), 2L)
  # A double matrix of whole numbers is taken as integers.
  expect_identical(unclass(oa_experiment(A + 0, randomize = FALSE))[1:9, ], unclass(A)[1:9, ],
                   ignore_attr = TRUE)
})

test_that("relabel draws the permutations oa_randomize draws, before the run order", {
  A <- bose3()
  set.seed(21)
  e <- oa_experiment(A, labels4, relabel = TRUE)
  set.seed(21)
  relabelled <- oa_randomize(A, 3)
  order <- sample.int(9L)
  expect_identical(factor_codes(e), relabelled[order, ], ignore_attr = TRUE)
  expect_true(attr(e, "plan")$relabelled)
  # A builder receives the flag and relabels itself: nothing drawn twice.
  seen <- NULL
  builder <- function(relabel) { seen <<- relabel; A }
  expect_identical(draws_made(oa_experiment(builder, relabel = TRUE, randomize = FALSE)), 0L)
  expect_true(seen)
})

test_that("bad arguments are refused with their reason", {
  A <- bose3()
  cases <- list(
    list(function() oa_experiment(A, c("a", "b")), "'factor.names' names 2 factors but the design has 4 columns"),
    list(function() oa_experiment(A, letters[1:5]), "'factor.names' names 5 factors but the design has 4 columns"),
    list(function() oa_experiment(A, list(a = 1:3, a = 1:3, c = 1:3, d = 1:3)), "'factor.names' must name every factor differently"),
    list(function() oa_experiment(A, list(a = c(1, 1, 2), b = 1:3, c = 1:3, d = 1:3)), "the labels of factor 'a' must differ"),
    list(function() oa_experiment(A, list(a = c(1, NA, 2), b = 1:3, c = 1:3, d = 1:3)), "the labels of factor 1 must be a vector without NA"),
    list(function() oa_experiment(A, 1:4), "'factor.names' must be a character vector of names or a list of level labels"),
    list(function() oa_experiment(A, replications = 0), "'replications' must be at least 1"),
    list(function() oa_experiment(A, seed = 1.5), "'seed' must be a single whole number"),
    list(function() oa_experiment(A, randomize = NA), "'randomize' must be TRUE or FALSE"),
    list(function() oa_experiment(letters), "'design' must be an integer matrix"))
  for (case in cases)
    expect_error(case[[1]](), case[[2]], fixed = TRUE, label = case[[2]])
})

test_that("print and summary show runs, factors, levels, strength and the plan", {
  A <- bose3()
  e <- oa_experiment(A, labels4, seed = 1, replications = 2)
  expect_output(print(e), "^18 runs, 4 factors, strength 2 \\(OA\\(9, 4, 3, 2\\), bose\\), 2 replicates, run order randomized")
  expect_output(print(e), "temp time catalyst stir")
  # A part of the runs is a plain data frame, without the plan.
  part <- e[1:3, ]
  expect_identical(class(part), "data.frame")
  expect_null(attr(part, "plan"))
  expect_identical(e[[2]], e$time)
  out <- capture.output(print(summary(e)))
  expect_identical(out[1:6], c(
    "Orthogonal-array experiment",
    "  runs:      18 (2 replicates of 9)",
    "  strength:  2",
    "  plan:      OA(9, 4, 3, 2), construction \"bose\"",
    "  run order: randomized (seed 1)",
    "  symbols:   as constructed"))
  expect_match(out, "^ temp +3 +low, mid, high", all = FALSE)
  # The word-length pattern and its resolution: OA(9, 4, 3, 2) is the
  # 3^(4-2) fraction whose four defining words all have length 3, each
  # counted q - 1 = 2 times.
  expect_true("  resolution: 3" %in% out)
  expect_match(out, "^  GWLP: +1 0 0 8 0$", all = FALSE)
  # A pattern a builder attaches is shown as it is.
  attr(A, "gwlp") <- c(1, 0, 0, 8, 0)
  out <- capture.output(print(summary(oa_experiment(A, labels4, randomize = FALSE))))
  expect_true("  run order: standard" %in% out)
  expect_true("  resolution: 3" %in% out)
  expect_match(out, "^  GWLP: +1 0 0 8 0$", all = FALSE)
})

test_that("symbols outside the levels are refused, 1-based codes read as the checks read them", {
  expect_identical(error_text(oa_experiment(matrix(c(0, 1, 2, -1), 2), factor.names = c("a", "b"))),
                   "column 2 of 'design' holds the symbol -1, outside the symbols 0 ... 2 of its 3 levels")
  A <- matrix(c(0L, 1L, 0L, 2L), 2)
  attr(A, "levels") <- 2L
  expect_identical(error_text(oa_experiment(A, c("a", "b"))),
                   "column 2 of 'design' holds the symbol 2, outside the symbols 0 ... 1 of its 2 levels")
  # Codes 1 and 2: two levels for oa_experiment as for oa_strength.
  B <- matrix(c(1L, 2L, 1L, 2L, 1L, 1L, 2L, 2L), 4)
  e <- oa_experiment(B, c("a", "b"), randomize = FALSE)
  expect_identical(vapply(e, nlevels, integer(1)), c(a = 2L, b = 2L))
  expect_identical(oa_strength(e), oa_strength(B))
  expect_identical(unclass(oa_experiment(B, randomize = FALSE))[1:4, ], B - 1L, ignore_attr = TRUE)
})

test_that("the citation names the developers as a body", {
  expect_match(format(citation("oalib"), style = "text")[1], "^oalib developers \\(2026\\)")
})
