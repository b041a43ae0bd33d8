# oa_design as an experiment: names and labels, run order, seed, replicates
# and relabelling, checked against the standard-order design and R's own
# draws.

labels3 <- list(temp = c("low", "mid", "high"), time = c(30, 10, 20),
                catalyst = c("Pt", "Pd", "Ni"), stir = NULL)

# The 0-based symbols of a data frame of factors, by each factor's levels.
codes_by_levels <- function(d) {
  A <- vapply(d, function(f) as.integer(f) - 1L, integer(nrow(d)))
  dimnames(A) <- NULL
  A
}

bare <- function(A) {
  attributes(A) <- list(dim = dim(A))
  A
}

test_that("randomize draws the run order from R's stream; FALSE keeps the standard order", {
  standard <- oa_design(4, 3, randomize = FALSE)
  expect_identical(attr(standard, "run.order")$run.no.in.std.order, 1:9)
  set.seed(12)
  A <- oa_design(4, 3)
  set.seed(12)
  order <- sample.int(9L)
  expect_identical(attr(A, "run.order")$run.no.in.std.order, order)
  expect_identical(bare(A), bare(standard)[order, ])
  expect_identical(attributes(A)[c("construction", "int1", "levels", "strength")],
                   attributes(standard)[c("construction", "int1", "levels", "strength")])
  # The default draws exactly the permutation; FALSE draws nothing.
  expect_identical(draws_made(oa_design(4, 3)), draws_made(sample.int(9L)))
  expect_identical(draws_made(oa_design(4, 3, randomize = FALSE)), 0L)
  expect_true(has_strength(bare(A), 2, 3))
})

test_that("set.seed and seed = reproduce the design; seed = leaves the caller's stream alone", {
  set.seed(30); first <- oa_design(7, 2, factor.names = letters[1:7])
  set.seed(30); again <- oa_design(7, 2, factor.names = letters[1:7])
  expect_identical(first, again)
  set.seed(1)
  before <- .Random.seed
  seeded <- oa_design(7, 2, factor.names = letters[1:7], seed = 30)
  expect_identical(.Random.seed, before)
  expect_identical(codes_by_levels(seeded), codes_by_levels(first))
  expect_identical(attr(seeded, "run.order"), attr(first, "run.order"))
  expect_identical(attr(seeded, "plan")$seed, 30L)
  expect_false(identical(codes_by_levels(oa_design(7, 2, factor.names = letters[1:7], seed = 31)),
                         codes_by_levels(seeded)))
})

test_that("relabel and the run order come from one stream, the relabelling first", {
  standard <- bare(oa_design(5, 4, randomize = FALSE))
  set.seed(8)
  want <- relabel_with_runif(standard, 4)
  order <- sample.int(nrow(standard))
  want <- want[order, ]
  got <- oa_design(5, 4, relabel = TRUE, seed = 8)
  expect_identical(bare(got), want)
  expect_identical(attr(got, "run.order")$run.no.in.std.order, order)
  e <- oa_design(5, 4, relabel = TRUE, seed = 8, factor.names = LETTERS[1:5])
  expect_identical(codes_by_levels(e), want)
  expect_true(attr(e, "plan")$relabelled)
  expect_true(has_strength(want, 2, 4))
})

test_that("factor.names give a data frame of factors with the plan; the factors may come from them", {
  set.seed(2)
  e <- oa_design(levels = 3, factor.names = labels3)
  expect_s3_class(e, c("oa_experiment", "data.frame"))
  expect_named(e, names(labels3))
  expect_identical(lapply(unclass(e), levels),
                   list(temp = c("low", "mid", "high"), time = c("30", "10", "20"),
                        catalyst = c("Pt", "Pd", "Ni"), stir = c("1", "2", "3")))
  plan <- attr(e, "plan")
  expect_identical(plan[c("construction", "runs", "factors", "strength", "base", "randomized")],
                   list(construction = "bose", runs = 9L, factors = 4L, strength = 2L,
                        base = "OA(9, 4, 3, 2)", randomized = TRUE))
  order <- attr(e, "run.order")$run.no.in.std.order
  expect_identical(codes_by_levels(e), bare(oa_bose(3))[order, ])
  # A character vector of names: labels 1 ... q.
  e <- oa_design(11, 2, randomize = FALSE, factor.names = paste0("x", 1:11))
  expect_identical(levels(e$x11), c("1", "2"))
  expect_identical(codes_by_levels(e), oa_hadamard(12))
  expect_output(print(e), "12 runs, 11 factors, strength 2 (OA(12, 11, 2, 2), hadamard), standard run order",
                fixed = TRUE)
  expect_output(print(summary(e)), "construction \"hadamard\", int1 = 12", fixed = TRUE)
  expect_error(oa_design(3, 3, factor.names = c("a", "b")),
               "'factor.names' names 2 factors but the design has 3 columns", fixed = TRUE)
  expect_error(oa_design(levels = 3, factor.names = list(a = 1:2, b = 1:3)),
               "factor 'a' has 3 levels but 2 labels", fixed = TRUE)
})

test_that("replications repeat the design in blocks, each in its own order", {
  set.seed(6)
  e <- oa_design(4, 3, replications = 2, factor.names = labels3)
  order <- attr(e, "run.order")
  expect_identical(nrow(e), 18L)
  expect_identical(order$rep, rep(1:2, each = 9))
  set.seed(6)
  expect_identical(order$run.no.in.std.order, c(sample.int(9L), sample.int(9L)))
  expect_identical(codes_by_levels(e), bare(oa_bose(3))[order$run.no.in.std.order, ])
  expect_identical(oa_strength(e), 2L)
  m <- oa_design(4, 3, replications = 3, randomize = FALSE)
  expect_identical(bare(m), rbind(oa_bose(3), oa_bose(3), oa_bose(3)))
  for (bad in list(0, 1.5, NA))
    expect_error(oa_design(4, 3, replications = bad), "'replications'")
  expect_error(oa_design(4, 3, relabel = NA), "'relabel' must be TRUE or FALSE", fixed = TRUE)
  expect_error(oa_design(4, 3, seed = "a"), "'seed' must be a single whole number", fixed = TRUE)
})

test_that("the checks read an experiment, 1-based codes and strings as they are", {
  e <- oa_design(6, 3, seed = 5, factor.names = letters[1:6])
  codes <- codes_by_levels(e)
  expect_identical(oa_strength(e), 2L)
  expect_identical(oa_strength(e), oa_strength(codes, 3))
  expect_identical(oa_agree(e), oa_agree(codes))
  expect_identical(oa_triples(e), oa_triples(codes))
  # The same runs as 1-based integers, as strings, as a plain data frame.
  expect_identical(oa_strength(codes + 1L), 2L)
  expect_identical(oa_strength(matrix(letters[codes + 1L], nrow(codes))), 2L)
  expect_identical(oa_strength(as.data.frame(codes + 1)), 2L)
  expect_identical(oa_strength(as.data.frame(e)), 2L)
  # One run changed in the data frame breaks strength 1.
  broken <- e
  broken$a[1] <- setdiff(levels(e$a), e$a[1])[1]
  expect_identical(oa_strength(broken), 0L)
  expect_identical(oa_strength(broken), brute_strength(codes_by_levels(broken), 3))
  # A factor with an unused level is checked over all its levels.
  # 18 runs do not split evenly over 4 levels: no strength 1.
  e$b <- factor(e$b, levels = c(levels(e$b), "spare"))
  expect_identical(oa_strength(e), 0L)
  expect_identical(oa_strength(e, 4), 0L)
})

test_that("a list of level labels for every factor gives the levels", {
  labels <- list(temp = c("lo", "hi"), speed = c("a", "b", "c"), feed = c("x", "y", "z"))
  d <- oa_design(factor.names = labels, seed = 3)
  expect_s3_class(d, "data.frame")
  expect_equal(unname(lapply(d, levels)), unname(labels))
  expect_gte(oa_strength(d, verbose = FALSE), 2L)
  expect_error(oa_design(factor.names = c("a", "b")), "'levels' is missing")
  expect_error(oa_design(factor.names = list(a = NULL, b = 1:2)), "'levels' is missing")
})

test_that("a factor with one label is named in the error, and oa_choose's errors name its call", {
  expect_identical(error_text(oa_design(factor.names = list(a = "x", b = c("p", "q")))),
                   "factor 'a' has 1 level label: every factor needs at least 2 levels")
  expect_identical(error_text(oa_design(factor.names = list(c("p", "q"), character(0)))),
                   "factor 2 has 0 level labels: every factor needs at least 2 levels")
  expect_identical(tryCatch(oa_choose(levels = 3), error = conditionCall), quote(oa_choose(levels = 3)))
  expect_identical(error_text(oa_choose(levels = c(2, 2.5))),
                   "'levels' must be whole numbers, each at least 2, one per factor")
  expect_identical(error_text(oa_design(3, -Inf)), "'levels' must be a single whole number, at least 2")
})
