test_that("randomized designs follow R's stream: q uniforms per column, ranked", {
  for (kind in c("Mersenne-Twister", "L'Ecuyer-CMRG")) {
    old <- RNGkind(kind)[1]
    set.seed(11)
    got1 <- call1("bose", 5L, 0L, TRUE)
    got2 <- call2("busht", 3L, 3L, 0L, TRUE)
    set.seed(11)
    want1 <- relabel_with_runif(call1("bose", 5L, 0L, FALSE), 5)
    want2 <- relabel_with_runif(call2("busht", 3L, 3L, 0L, FALSE), 3)
    RNGkind(old)
    expect_identical(got1, want1, label = kind)
    expect_identical(got2, want2, label = kind)
  }
  # A design of 26569 x 164 cells: its passes are shared among threads, in
  # batches of columns, the last one short; the draws keep their order.
  set.seed(12)
  got <- call1("bose", 163L, 0L, TRUE)
  set.seed(12)
  expect_identical(got, relabel_with_runif(call1("bose", 163L, 0L, FALSE), 163))
})

test_that("set.seed reproduces a randomized design and a second call moves on", {
  set.seed(3)
  first <- call1("bose", 7L, 0L, TRUE)
  second <- call1("bose", 7L, 0L, TRUE)
  set.seed(3)
  again <- call1("bose", 7L, 0L, TRUE)
  expect_identical(first, again)
  expect_false(identical(first, second))
  expect_identical(draws_made(call1("bose", 7L, 0L, TRUE)), 8L * 7L)
})

test_that("randomization keeps the shape, the symbol counts and the strength", {
  designs <- list(list(call1("bose", 5L, 0L, FALSE), 2, 5),
                  list(call2("busht", 3L, 3L, 0L, FALSE), 3, 3),
                  list(call1("addelkemp", 3L, 6L, FALSE), 2, 3))
  set.seed(5)
  for (d in designs) {
    A <- d[[1]]
    R <- oa_randomize(A, d[[3]])
    expect_identical(attributes(R), attributes(A))
    for (column in seq_len(ncol(A)))
      expect_identical(tabulate(R[, column] + 1, d[[3]]), tabulate(A[, column] + 1, d[[3]]))
    expect_true(has_strength(R, d[[2]], d[[3]]))
  }
})

test_that("the strength counter detects a broken array", {
  A <- call1("bose", 3L, 0L, FALSE)
  expect_true(has_strength(A, 2, 3))
  A[1, 1] <- 1L
  expect_false(has_strength(A, 2, 3))
  expect_false(has_strength(call1("bose", 3L, 0L, FALSE), 3, 3))
})

test_that("oa_randomize draws q values per column, also where nothing is written", {
  expect_identical(draws_made(R <- oa_randomize(matrix(0L, 3, 2), 1)), 2L)
  expect_identical(R, matrix(0L, 3, 2))
  expect_identical(draws_made(oa_randomize(matrix(integer(0), 0, 3), 4)), 12L)
  expect_identical(draws_made(oa_randomize(matrix(integer(0), 5, 0), 4)), 0L)
  expect_identical(draws_made(oa_randomize(matrix(integer(0), 0, 0), 0)), 0L)
})

test_that("oa_randomize refuses what it cannot relabel before any draw", {
  outside <- function(cell, q)
    sprintf("Cannot randomize the design: it holds the symbol %s, outside 0 ... q-1 for q = %d.", cell, q)
  cases <- list(
    list(matrix(c(0L, 1L, 5L, 2L), 2), 3, outside(5, 3)),
    list(matrix(c(0L, -1L), 1), 3, outside(-1, 3)),
    list(matrix(c(0L, NA), 1), 3, outside("NA", 3)),
    list(matrix(0L, 2, 2), 0, outside(0, 0)),
    list(matrix(0L, 2, 2), -1, "'q', the number of symbols, must not be negative; had -1"),
    list(matrix(integer(0), 0, 2), -1, "'q', the number of symbols, must not be negative; had -1"),
    list(matrix(c(0L, NA), 1), NULL, "'design' holds NA in row 1, column 2"),
    list(NULL, 2, "'design' must be a numeric matrix")
  )
  # Beyond 2^22 cells the check runs in chunks: the first cell outside is named.
  large <- matrix(0L, 2^12, 2^11)
  large[2^21 + 5] <- 9L
  large[2^22 + 7] <- 7L
  cases <- c(cases, list(list(large, 3, outside(9, 3))))
  for (case in cases) {
    design <- case[[1]]
    kept <- design
    call <- if (is.null(case[[2]])) quote(oa_randomize(design)) else quote(oa_randomize(design, case[[2]]))
    expect_identical(error_text(eval(call)), case[[3]])
    expect_identical(draws_made(eval(call)), 0L)
    expect_identical(design, kept)
  }
})

test_that("the randomizing routine refuses a non-matrix and other storage", {
  randomize <- function(design, q) .Call("oa_randomize_levels", design, q, PACKAGE = "oalib")
  expect_identical(error_text(randomize(0:3, 4L)), "not a matrix")
  expect_identical(error_text(randomize(matrix(0, 2, 2), 4L)), "design and q should be integers")
  expect_identical(error_text(randomize(matrix(0L, 2, 2), 4)), "design and q should be integers")
  expect_identical(error_text(randomize(matrix(0L, 2, 2), integer(0))), "expecting a single value")
  expect_identical(error_text(randomize(matrix(0L, 2, 2), NA_integer_)), "q is not permitted to be NA")
  expect_identical(error_text(randomize(matrix(0L, 2, 2), -1L)), "std::bad_alloc")
  design <- matrix(c(1L, 0L, 0L, 1L), 2, dimnames = list(c("a", "b"), NULL))
  kept <- design
  expect_identical(dimnames(randomize(design, 2L)), dimnames(kept))
  expect_identical(design, kept)
})
