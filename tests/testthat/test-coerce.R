# What users hold, as the 0-based codes the checks count; and CSV files.

codes_of <- function(x, ...) oalib:::as_oa_codes(x, ...)

test_that("numeric matrices are codes: 0-based as they are, 1-based shifted", {
  A <- oa_bose(3)
  got <- codes_of(A)
  expect_identical(got$codes, A)
  expect_identical(got$levels, rep(3L, 4))
  expect_null(got$labels)
  expect_null(codes_of(A, levels = FALSE)$levels)
  cases <- list(
    list("1-based integers", A + 1L, A),
    list("1-based doubles", A + 1, A),
    list("0-based doubles", A + 0, A),
    # One column without a 0 does not make the array 1-based.
    list("a column starting at 1", cbind(A, A[, 1] + 1L), cbind(A, A[, 1] + 1L)),
    # A symbol below 0 stays visible to the checks.
    list("a negative symbol", replace(A, 5, -1L), replace(A, 5, -1L)))
  for (case in cases)
    expect_identical(codes_of(case[[2]])$codes, case[[3]], label = case[[1]])
  expect_identical(codes_of(cbind(A, A[, 1] + 1L))$levels, c(3L, 3L, 3L, 3L, 4L))
  # Levels count the largest code, clamped into R's integer range.
  extreme <- replace(A, 1, .Machine$integer.max)
  expect_identical(codes_of(extreme)$levels[[1]], .Machine$integer.max)
  expect_identical(oa_strength(codes_of(extreme)$codes, 3), -1L)
  # The checks give the same answers on 1-based and 0-based codes.
  for (B in list(A, oa_busht(3, 3), oa_addelkemp(3, 6))) {
    q <- max(B) + 1L
    one <- codes_of(B + 1L)$codes
    expect_identical(oa_strength(one, q), oa_strength(B, q))
    expect_identical(oa_agree(one), oa_agree(B))
    expect_identical(oa_triples(one), oa_triples(B))
  }
})

test_that("data frames of factors, strings and numbers are coded by their levels", {
  A <- oa_bose(3)
  labels <- list(temp = c("low", "mid", "high"), time = c(150, 180, 210),
                 catalyst = c("Pt", "Pd", "Ni"))
  frame <- data.frame(
    temp = factor(labels$temp[A[, 1] + 1], levels = labels$temp),  # declared order
    time = labels$time[A[, 2] + 1],                                 # numbers by value
    catalyst = labels$catalyst[A[, 3] + 1],                         # strings byte-wise
    stir = c("b", "a", "C")[A[, 4] + 1])                            # "C" < "a" < "b"
  got <- codes_of(frame)
  expect_identical(got$codes[, "temp"], A[, 1])
  expect_identical(got$codes[, "time"], A[, 2])
  expect_identical(got$codes[, "catalyst"], c(2L, 1L, 0L)[A[, 3] + 1])
  expect_identical(got$codes[, "stir"], c(2L, 1L, 0L)[A[, 4] + 1])
  expect_identical(got$levels, rep(3L, 4))
  expect_identical(got$labels, list(c("low", "mid", "high"), c("150", "180", "210"),
                                    c("Ni", "Pd", "Pt"), c("C", "a", "b")))
  expect_identical(oa_strength(got$codes, 3), 2L)
  # A character matrix reads as its columns would.
  expect_identical(codes_of(as.matrix(frame[c("catalyst", "stir")]))$codes, got$codes[, 3:4])
  # An unused declared level counts, and so breaks strength 1.
  frame$temp <- factor(frame$temp, levels = c(labels$temp, "extreme"))
  expect_identical(codes_of(frame)$levels[[1]], 4L)
  expect_identical(oa_strength(codes_of(frame)$codes, 4), 0L)
})

test_that("an experiment round-trips through the coercion and oa_strength", {
  A <- oa_addelkemp(3, 6)
  attr(A, "levels") <- 3L
  e <- oa_experiment(A, lapply(stats::setNames(1:6, letters[1:6]), function(j) c("x", "y", "z")),
                     seed = 4, replications = 2)
  got <- codes_of(e)
  order <- attr(e, "run.order")$run.no.in.std.order
  expect_identical(unname(got$codes), A[order, ], ignore_attr = TRUE)
  expect_identical(oa_strength(got$codes, 3), oa_strength(A, 3))
  expect_true(has_strength(got$codes, 2, 3))
  expect_false(has_strength(got$codes, 3, 3))
  # One run changed breaks it.
  e$a[1] <- setdiff(c("x", "y", "z"), as.character(e$a[1]))[1]
  expect_identical(oa_strength(codes_of(e)$codes, 3), 0L)
})

test_that("what cannot be read as codes is refused with its reason", {
  cases <- list(
    list(matrix(c(0, 1.5), 1), "'A' must hold whole numbers between"),
    list(matrix(c(0L, NA), 1), "'A' must hold whole numbers between"),
    list(matrix(c(0, Inf), 1), "'A' must hold whole numbers between"),
    list(matrix(c(0, -2^31), 1), "'A' must hold whole numbers between"),
    list(matrix(integer(0), 0, 2), "'A' must be a matrix or a data frame with at least one row"),
    list(1:4, "'A' must be a matrix or a data frame"),
    list(data.frame(), "'A' must have at least one row and one column"),
    list(data.frame(a = c("x", NA)), "column 1 of 'A' holds NA"),
    list(data.frame(a = 1:2, b = I(list(1, 2))), "column 2 of 'A' must be a factor or a vector"))
  for (case in cases)
    expect_error(codes_of(case[[1]]), case[[2]], fixed = TRUE)
})

test_that("oa_export writes write.csv files that read back with labels, run order or codes", {
  A <- oa_bose(3)
  attr(A, "levels") <- 3L
  e <- oa_experiment(A, list(temp = c("low", "mid", "high"), time = 1:3, cat = c("a", "b", "c"),
                             stir = c("no", "yes", "fast")), seed = 2, replications = 2)
  file <- tempfile(fileext = ".csv")
  on.exit(unlink(file))
  oa_export(e, file)
  lines <- readLines(file)
  expect_identical(lines[1], "\"run.no\",\"run.no.in.std.order\",\"rep\",\"temp\",\"time\",\"cat\",\"stir\"")
  expect_length(lines, 19L)
  back <- utils::read.csv(file)
  order <- attr(e, "run.order")
  expect_identical(back$run.no.in.std.order, order$run.no.in.std.order)
  expect_identical(back$rep, order$rep)
  expect_identical(back$temp, as.character(e$temp))
  expect_identical(oa_strength(codes_of(back[4:7])$codes, 3), 2L)
  # Codes only: a bare array, as the command line's verify reads it.
  oa_export(e, file, codes = TRUE)
  back <- utils::read.csv(file)
  expect_named(back, c("temp", "time", "cat", "stir"))
  expect_identical(unname(as.matrix(back)), A[order$run.no.in.std.order, ], ignore_attr = TRUE)
  # A matrix without names gets V1, V2, ... and the standard order.
  oa_export(oa_bose(3), file)
  back <- utils::read.csv(file)
  expect_named(back, c("run.no", "run.no.in.std.order", "V1", "V2", "V3", "V4"))
  expect_identical(unname(as.matrix(back[3:6])), oa_bose(3), ignore_attr = TRUE)
})
