# Regressions of the reliability work: an endless strength check, buffers
# sized by q, a design refused only after gigabytes of tables.

test_that("one symbol has every strength up to the columns, answered at once", {
  # 2^40 sets of columns used to be enumerated.
  expect_identical(oa_strength(matrix(0L, 4, 40), 1L), 40L)
})

test_that("oa_randomize draws q values per column but holds only the symbols present", {
  q <- 2L^22L
  set.seed(7)
  got <- oa_randomize(oa_bose(3L), q)
  set.seed(7)
  design <- oa_bose(3L)
  for (j in seq_len(ncol(design))) {
    rank <- rank(runif(q), ties.method = "first") - 1L
    design[, j] <- as.integer(rank[design[, j] + 1L])
  }
  expect_identical(got, design)
})

test_that("designs beyond memory are refused from their arguments", {
  expect_match(error_text(oa_bose(16381L)),
               "^The design needs [0-9]+ bytes of memory, more than the [0-9]+ bytes available\\.$")
  expect_match(error_text(oa_bose(65536L)),
               "^The field GF\\(65536\\) needs [0-9]+ bytes of memory, more than the [0-9]+ bytes available\\.$")
  expect_identical(error_text(oa_bush(16381L)),
                   "The design would have q^3 = 16381^3 rows, more than the largest int (2147483647) can count.")
})
