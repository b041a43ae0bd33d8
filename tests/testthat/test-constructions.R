test_that("every construction builds an orthogonal array of its strength", {
  cases <- list(
    list(quote(oa_bose(5)), c(25, 6), 2, 5),
    list(quote(oa_bose(4)), c(16, 5), 2, 4),
    list(quote(oa_bose(9)), c(81, 10), 2, 9),
    list(quote(oa_bush(3)), c(27, 4), 3, 3),
    list(quote(oa_busht(4, 5)), c(625, 6), 4, 5),
    list(quote(oa_bosebush(4)), c(32, 8), 2, 4),
    list(quote(oa_bosebushl(3, 3)), c(27, 9), 2, 3),
    list(quote(oa_bosebushl(2, 4)), c(32, 8), 2, 4),
    list(quote(oa_addelkemp(3, 6)), c(18, 6), 2, 3),
    list(quote(oa_addelkemp(5, 10)), c(50, 10), 2, 5),
    list(quote(oa_addelkemp3(3)), c(54, 25), 2, 3),
    list(quote(oa_addelkemp3(4)), c(128, 41), 2, 4),
    list(quote(oa_addelkempn(2, 3, 6)), c(18, 6), 2, 3),
    list(quote(oa_addelkempn(3, 3)), c(54, 25), 2, 3),
    list(quote(oa_addelkempn(4, 2)), c(32, 29), 2, 2),
    list(quote(oa_raohamming(3, 2)), c(8, 7), 2, 2),
    list(quote(oa_raohamming(3, 3)), c(27, 13), 2, 3),
    list(quote(oa_raohamming(3, 4)), c(64, 21), 2, 4),
    list(quote(oa_raohamming(2, 5)), c(25, 6), 2, 5),
    list(quote(oa_hadamard(12)), c(12, 11), 2, 2),
    list(quote(oa_hadamard(20)), c(20, 19), 2, 2),
    list(quote(oa_hadamard(16, 9)), c(16, 9), 2, 2),
    list(quote(oa_foldover(8)), c(16, 8), 3, 2),
    list(quote(oa_foldover(12)), c(24, 12), 3, 2),
    list(quote(oa_bushext(4)), c(64, 6), 3, 4),
    list(quote(oa_bushext(2)), c(8, 4), 3, 2),
    list(quote(oa_diffscheme(12, 4)), c(48, 13), 2, 4),
    list(quote(oa_diffscheme(20, 5, 12)), c(100, 12), 2, 5),
    list(quote(oa_diffscheme(24, 4)), c(96, 25), 2, 4),
    list(quote(oa_diffscheme(16, 8)), c(128, 17), 2, 8),
    list(quote(oa_linear(304, 3)), c(81, 10), 3, 3),
    list(quote(oa_linear(405, 3)), c(243, 11), 4, 3),
    list(quote(oa_linear(408, 2)), c(256, 17), 4, 2),
    list(quote(oa_nordstrom()), c(256, 16), 5, 2),
    list(quote(oa_mols(10)), c(100, 4), 2, 10),
    list(quote(oa_mols(12)), c(144, 7), 2, 12),
    list(quote(oa_mols(6)), c(36, 3), 2, 6),
    list(quote(oa_mols(7, 5)), c(49, 5), 2, 7)
  )
  for (case in cases) {
    A <- eval(case[[1]])
    label <- deparse(case[[1]])
    expect_identical(typeof(A), "integer", label = label)
    expect_identical(dim(A), as.integer(case[[2]]), label = label)
    expect_true(all(A >= 0 & A < case[[4]]), label = label)
    expect_true(has_strength(A, case[[3]], case[[4]]), label = label)
  }
})

test_that("Bose and Bush arrays over prime fields match arithmetic mod q", {
  # Shapes on both sides of the 4 x 4 blocks and 16 x 16 tiles in which the
  # R boundary transposes the design: 4 x 3 ... 961 x 32; 26569 x 164 is
  # shared among threads in bands of 256 rows, the last one short.
  for (q in c(2, 3, 5, 7, 13, 17, 31, 163))
    expect_identical(oa_bose(q), bose_mod_p(q), label = paste("bose", q))
  expect_identical(oa_busht(3, 5), bush_mod_p(5, 3))
  expect_identical(oa_busht(2, 7), bush_mod_p(7, 2))
  expect_identical(oa_bush(5), oa_busht(3, 5))
})

test_that("Addelman-Kempthorne arrays match their tabulated rows", {
  expect_warning(A <- oa_addelkemp(2), "Warning: The Addelman-Kempthorne", class = "oalib_warning")
  expect_identical(A, matrix_rows(list(
    c(0, 0, 0, 0, 0), c(1, 1, 1, 1, 0), c(0, 1, 1, 0, 1), c(1, 0, 0, 1, 1),
    c(0, 1, 0, 1, 0), c(1, 0, 1, 0, 0), c(0, 0, 1, 1, 1), c(1, 1, 0, 0, 1))))
  expect_warning(A <- oa_addelkemp(3, 7), "triple coincidences", class = "oalib_warning")
  expect_identical(A, matrix_rows(list(
    c(0, 0, 0, 0, 0, 0, 0), c(1, 1, 2, 1, 1, 1, 0), c(2, 2, 1, 2, 2, 2, 0),
    c(0, 1, 1, 1, 2, 0, 1), c(1, 2, 0, 2, 0, 1, 1), c(2, 0, 2, 0, 1, 2, 1),
    c(0, 2, 2, 1, 0, 2, 2), c(1, 0, 1, 2, 1, 0, 2), c(2, 1, 0, 0, 2, 1, 2),
    c(0, 2, 1, 0, 1, 1, 0), c(1, 0, 0, 1, 2, 2, 0), c(2, 1, 2, 2, 0, 0, 0),
    c(0, 0, 2, 2, 2, 1, 1), c(1, 1, 1, 0, 0, 2, 1), c(2, 2, 0, 1, 1, 0, 1),
    c(0, 1, 0, 2, 1, 2, 2), c(1, 2, 2, 0, 2, 0, 2), c(2, 0, 1, 1, 0, 1, 2))))
  expect_identical(oa_addelkemp(3, 6), A[, 1:6])
})

test_that("Addelman-Kempthorne of exponent n moves the last column of n = 2, 3 to the front", {
  for (q in c(2, 3, 4, 5)) {
    k <- 2 * q + 1
    two <- quietly(oa_addelkemp(q))
    expect_identical(oa_addelkempn(2, q), two[, c(k, 1:(k - 1))], label = paste("n = 2, q =", q))
  }
  for (q in c(2, 3)) {
    three <- oa_addelkemp3(q)
    k <- ncol(three)
    expect_identical(oa_addelkempn(3, q), three[, c(k, 1:(k - 1))], label = paste("n = 3, q =", q))
  }
})

test_that("the saturated two-level arrays have no strength 3", {
  # Every column of OA(8, 7, 2, 2) and OA(12, 11, 2, 2) uses all runs of the
  # two-level strength-2 array, so no three columns can be a full 2^3.
  expect_false(has_strength(oa_raohamming(3, 2), 3, 2))
  expect_false(has_strength(oa_hadamard(12), 3, 2))
  expect_false(has_strength(oa_foldover(12), 4, 2))
})

test_that("oa_linear_generators gives each column's word in the base factors' letters", {
  words <- oa_linear_generators(404, 2)
  expect_identical(as.vector(words), c("A", "B", "C", "D", "ABCD"))
  expect_match(attr(words, "source"), "single-word")
  # Over GF(3) a word's exponents are the coefficients: the column is
  # sum_i c_i x_i mod 3 over the base factors, the first factor slowest.
  A <- oa_linear(304, 3)
  words <- oa_linear_generators(304, 3)
  base <- A[, 1:4]
  for (j in seq_along(words)) {
    coef <- integer(4)
    for (term in regmatches(words[j], gregexpr("[A-D](\\^[0-9]+)?", words[j]))[[1]]) {
      i <- match(substr(term, 1, 1), LETTERS)
      coef[i] <- if (nchar(term) > 1) as.integer(substring(term, 3)) else 1L
    }
    expect_identical(A[, j], as.integer((base %*% coef) %% 3), label = words[j])
  }
  expect_length(oa_linear_generators(304, 9, 12), 12)
  expect_error(oa_linear_generators(203, 3), "3 <= t <= m <= 26")
  expect_error(oa_linear_generators(304, 3, 11), "At most 10columns")
})
