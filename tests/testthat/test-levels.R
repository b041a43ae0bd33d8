# Mixed levels in R: the mixed strength check, the generalized word-length
# pattern and the level-list selector, against brute-force counts.

# Every t columns show every combination of their levels N / prod(s) times.
has_mixed_strength <- function(A, t, levels) {
  if (ncol(A) < t)
    return(FALSE)
  all(apply(utils::combn(ncol(A), t), 2, function(cols) {
    s <- levels[cols]
    cells <- prod(s)
    if (nrow(A) %% cells != 0)
      return(FALSE)
    codes <- drop(A[, cols, drop = FALSE] %*% cumprod(c(1, s[-t])))
    all(tabulate(codes + 1, nbins = cells) == nrow(A) / cells)
  }))
}

brute_mixed_strength <- function(A, levels) {
  if (any(A < 0 | sweep(A, 2, levels, ">=")))
    return(-1L)
  t <- 0L
  while (t < ncol(A) && has_mixed_strength(A, t + 1L, levels))
    t <- t + 1L
  t
}

# A_0 ... A_k by the definition (Xu and Wu 2001): orthonormal contrasts of
# each column scaled to sum of squares s over its levels, summed over the
# rows for every product of one contrast per column of every column set.
brute_gwlp <- function(A, levels) {
  N <- nrow(A); k <- ncol(A)
  contrasts <- lapply(seq_len(k), function(j) {
    s <- levels[[j]]
    stats::contr.poly(s) * sqrt(s)
  })
  pattern <- c(1, numeric(k))
  for (i in seq_len(k)) {
    for (cols in split(utils::combn(k, i), rep(seq_len(choose(k, i)), each = i))) {
      choices <- expand.grid(lapply(cols, function(j) seq_len(levels[[j]] - 1L)))
      for (r in seq_len(nrow(choices))) {
        product <- rep(1, N)
        for (m in seq_along(cols))
          product <- product * contrasts[[cols[m]]][A[, cols[m]] + 1L, choices[r, m]]
        pattern[i + 1L] <- pattern[i + 1L] + sum(product)^2
      }
    }
  }
  c(1, pattern[-1L] / N^2)
}

bare <- function(A) {
  attributes(A) <- list(dim = dim(A))
  A
}

mixed_cases <- list(
  # levels, strength
  list(c(2, 3, 3, 3), 2), list(c(6, 2, 2), 2), list(c(2, 2, 2, 3, 3), 2),
  list(c(4, 2, 2, 2, 2), 2), list(c(3, 2, 4), 2), list(c(2, 2, 3, 3), 3))

test_that("oa_design builds a level list in the order asked, of the strength asked", {
  for (case in mixed_cases) {
    levels <- as.integer(case[[1]]); t <- case[[2]]
    label <- paste(levels, collapse = ",")
    A <- oa_design(levels = levels, strength = t, randomize = FALSE)
    expect_identical(attr(A, "levels"), levels, label = label)
    expect_identical(attr(A, "strength"), as.integer(t), label = label)
    plan <- attr(A, "plan")
    expect_identical(plan$runs, nrow(A), label = label)
    expect_identical(plan$levels, levels, label = label)
    expect_true(is.character(plan$base) && is.character(plan$methods), label = label)
    expect_true(has_mixed_strength(bare(A), t, levels), label = label)
    expect_identical(oa_strength(A), brute_mixed_strength(bare(A), levels), label = label)
    expect_gte(oa_strength(A), t, label = label)
    # oa_choose reports the same plan without building it.
    chosen <- oa_choose(levels = levels, strength = t)
    expect_identical(attr(chosen, "plan"), plan, label = label)
    expect_identical(chosen$runs, nrow(A), label = label)
  }
})

test_that("the level-list selector reaches the practitioners' arrays in their runs", {
  cases <- list(
    list(c(2, rep(3, 7)), 18), list(c(2, 2, 2, 3, 3, 3, 3), 36), list(c(6, 2, 2), 12),
    list(c(6, 6, 6), 36), list(c(4, rep(2, 12)), 16), list(c(8, rep(2, 8)), 16),
    # A product of OA(9, 4, 3, 2) and OA(16, 5, 4, 2), not the 1728-run full factorial.
    list(c(3, 3, 3, 4, 4, 4), 144),
    # The tabulated 36-run arrays OA(36, 2^27 3^1), OA(36, 2^20 3^2), OA(36, 2^8 6^3)
    # and the 72-run OA(72, 2^21 3^10 6^2).
    list(c(rep(2, 27), 3), 36), list(c(rep(2, 20), 3, 3), 36), list(c(rep(2, 8), 6, 6, 6), 36),
    list(c(2, 2, 2, rep(3, 9), 6, 6), 72))
  for (case in cases) {
    chosen <- oa_choose(levels = case[[1]])
    expect_identical(chosen$runs, as.integer(case[[2]]), label = chosen$levels)
  }
  expect_identical(oa_choose(levels = c(2, rep(3, 7)))$levels, "2^1 3^7")
  expect_error(oa_choose(levels = c(2, rep(3, 7)), max_runs = 17),
               "No design gives the levels 2^1 3^7 with strength 2 in at most 17 runs: the fewest runs are 18",
               fixed = TRUE)
  expect_identical(oa_choose(levels = c(2, rep(3, 7)), max_runs = 18)$runs, 18L)
  expect_identical(oa_choose(levels = c(2, 3, 3, 3, 6, 6, 6), max_runs = 36)$runs, 36L)
  expect_error(oa_choose(levels = c(2, 3, NA)), "'levels' must be whole numbers", fixed = TRUE)
  expect_error(oa_design(3, c(2, 3)), "'factors' is 3 but 'levels' lists 2 factors", fixed = TRUE)
  expect_error(oa_design(levels = c(2, 1)), "evel", label = "a level below 2")
  expect_identical(tryCatch(oa_design(levels = c(2, 1)), error = conditionCall),
                   quote(oa_design(levels = c(2, 1))))
})

test_that("a level-list experiment: labels, run order, relabelling per column, checks", {
  labels <- list(switch = c("off", "on"), temp = c("low", "mid", "high"),
                 time = c(10, 20, 30), speed = c("slow", "medium", "fast"))
  standard <- bare(oa_design(levels = c(2, 3, 3, 3), randomize = FALSE))
  set.seed(4)
  e <- oa_design(levels = c(2, 3, 3, 3), factor.names = labels)
  set.seed(4)
  order <- sample.int(nrow(standard))
  expect_identical(attr(e, "run.order")$run.no.in.std.order, order)
  codes <- vapply(e, function(f) as.integer(f) - 1L, integer(nrow(e)))
  expect_identical(unname(codes), standard[order, ])
  expect_identical(vapply(e, nlevels, integer(1)), c(switch = 2L, temp = 3L, time = 3L, speed = 3L))
  expect_identical(oa_strength(e), 2L)
  expect_identical(attr(e, "plan")$array, sprintf("OA(%d, 2^1 3^3, 2)", nrow(e)))
  expect_output(print(summary(e)), "resolution: 3", fixed = TRUE)
  # Relabelling draws s_j uniforms for column j, as oa_randomize would.
  set.seed(9)
  want <- standard
  for (j in 1:4)
    want[, j] <- relabel_with_runif(standard[, j, drop = FALSE], c(2, 3, 3, 3)[j])
  set.seed(9)
  got <- oa_design(levels = c(2, 3, 3, 3), relabel = TRUE, randomize = FALSE)
  expect_identical(bare(got), want)
  expect_identical(draws_made(oa_design(levels = c(2, 3, 3, 3), relabel = TRUE, randomize = FALSE)),
                   2L + 3L + 3L + 3L)
})

test_that("oa_strength checks mixed levels, given or read from the design", {
  A <- bare(oa_design(levels = c(2, 3, 3, 3), randomize = FALSE))
  levels <- c(2L, 3L, 3L, 3L)
  frame <- as.data.frame(lapply(1:4, function(j) factor(c("a", "b", "c")[A[, j] + 1L])))
  for (input in list(A, A + 1L, A + 0, frame, as.matrix(frame)))
    expect_identical(oa_strength(input), 2L)
  expect_identical(oa_strength(A, levels = levels), 2L)
  # A level list too large for a column unbalances it.
  expect_identical(oa_strength(A, levels = c(3, 3, 3, 3)), 0L)
  expect_identical(oa_strength(A, levels = c(2, 2, 3, 3)), -1L)
  broken <- A
  broken[1, 2] <- (broken[1, 2] + 1L) %% 3L
  expect_identical(oa_strength(broken), brute_mixed_strength(broken, levels))
  expect_identical(
    capture.output(oa_strength(broken, verbose = TRUE)),
    c("The array has strength (at least) 0.",
      "Array is not of strength 1.  The first violation arises for",
      sprintf("the number of times (A(,1)) = (%d).", min(which(tabulate(broken[, 2] + 1L) != 6L)) - 1L),
      sprintf("This happened in %d rows, it should have happened in 6 rows.",
              tabulate(broken[, 2] + 1L)[min(which(tabulate(broken[, 2] + 1L) != 6L))]),
      "[1] 0"))
  expect_silent(oa_strength(broken))
  # Equal levels keep the symmetric check and its reports.
  B <- oa_bose(5)
  expect_identical(capture.output(oa_strength(B, levels = rep(5, 6), verbose = TRUE)),
                   capture.output(oa_strength(B, 5, verbose = TRUE)))
  expect_identical(capture.output(oa_strength(B, verbose = TRUE)),
                   capture.output(oa_strength(B, 5, verbose = TRUE)))
})

test_that("every thread count gives the same strength and the same report", {
  broken <- oa_bose(31)
  broken[nrow(broken), ncol(broken)] <- (broken[nrow(broken), ncol(broken)] + 1L) %% 31L
  swapped <- oa_bose(7)
  swapped[c(1, 8), 1] <- swapped[c(8, 1), 1]
  mixed <- bare(oa_design(levels = c(2, rep(3, 7)), randomize = FALSE))
  mixed_broken <- mixed
  mixed_broken[c(1, 2), 3] <- mixed_broken[c(2, 1), 3]
  for (A in list(oa_bose(31), broken, swapped, oa_busht(3, 7), mixed, mixed_broken)) {
    one <- capture.output(str <- oa_strength(A, verbose = TRUE, threads = 1))
    for (threads in c(2, 4, 0)) {
      expect_identical(capture.output(again <- oa_strength(A, verbose = TRUE, threads = threads)), one)
      expect_identical(again, str)
      expect_identical(oa_strength(A, threads = threads), str)
    }
  }
})

test_that("oa_gwlp gives the hand-derived patterns and the contrast sums", {
  # The 2^(4-1) fraction with I = ABCD: one word of length 4.
  full <- as.matrix(expand.grid(0:1, 0:1, 0:1))
  half <- cbind(full, (rowSums(full)) %% 2L)
  storage.mode(half) <- "integer"
  expect_equal(unname(oa_gwlp(half)), c(1, 0, 0, 0, 1))
  # OA(8, 7, 2, 2) is the 2^(7-4) fraction: 7 words of length 3, 7 of
  # length 4, 1 of length 7.
  expect_equal(unname(oa_gwlp(oa_raohamming(3, 2))), c(1, 0, 0, 7, 7, 0, 0, 1))
  # OA(9, 4, 3, 2): four words of length 3, each counted q - 1 = 2 times.
  expect_identical(oa_gwlp(oa_bose(3)), c(A0 = 1, A1 = 0, A2 = 0, A3 = 8, A4 = 0))
  # Strength t: A_1 ... A_t vanish.
  expect_identical(unname(oa_gwlp(oa_busht(3, 4))[2:4]), c(0, 0, 0))
  for (case in mixed_cases[1:4]) {
    A <- oa_design(levels = case[[1]], randomize = FALSE)
    expect_equal(unname(oa_gwlp(A)), brute_gwlp(bare(A), case[[1]]), tolerance = 1e-12,
                 label = paste(case[[1]], collapse = ","))
  }
  broken <- oa_bose(3)
  broken[1, 1] <- 1L
  expect_equal(unname(oa_gwlp(broken)), brute_gwlp(broken, rep(3, 4)), tolerance = 1e-12)
  # A data frame reads as its codes; given levels count unused symbols.
  e <- oa_design(4, 3, seed = 1, factor.names = letters[1:4])
  expect_identical(oa_gwlp(e), oa_gwlp(oa_bose(3)))
  expect_equal(unname(oa_gwlp(oa_bose(3), levels = 4)), brute_gwlp(oa_bose(3), rep(4, 4)), tolerance = 1e-12)
})
