# Foldover and crossing.

test_that("the foldover adds the mirror image of every run as a block and lifts resolution III to IV", {
  d <- oa_design(7, 2, seed = 3, factor.names = paste0("f", 1:7))
  d$y <- seq_len(8) / 2
  f <- oa_fold(d)
  expect_identical(dim(f), c(16L, 9L))
  expect_identical(names(f), c(paste0("f", 1:7), "Blocks", "y"))
  codes <- sapply(f[1:7], function(x) as.integer(x) - 1L)
  # The first 8 runs are the design's, in its run order; the next 8 their
  # mirror images, every symbol s as 1 - s, in an order of their own.
  expect_identical(codes[1:8, ], sapply(d[1:7], function(x) as.integer(x) - 1L))
  expect_setequal(do.call(paste, as.data.frame(codes[9:16, ])),
                  do.call(paste, as.data.frame(1L - codes[1:8, ])))
  expect_identical(as.integer(f$Blocks), rep(1:2, each = 8))
  expect_identical(f$y, c(seq_len(8) / 2, rep(NA, 8)))
  expect_identical(brute_strength(unname(codes), 2), 3L)
  expect_identical(oa_strength(f), 3L)
  expect_identical(attr(f, "plan")$strength, 3L)
  expect_identical(unname(oa_gwlp(d)[4]), 7)
  expect_identical(unname(oa_gwlp(f)[4]), 0)
  # Folding some factors only: a matrix gives a matrix with its blocks.
  A <- oa_fold(oa_bose(3), columns = 2)
  expect_identical(unclass(A)[10:18, ], cbind(oa_bose(3)[, 1], 2L - oa_bose(3)[, 2], oa_bose(3)[, 3:4]),
                   ignore_attr = TRUE)
  expect_identical(attr(A, "blocks"), rep(1:2, each = 9))
  expect_error(oa_fold(d, columns = "zz"), "'columns' must name factors of the design", fixed = TRUE)
})

test_that("crossing runs every inner run with every outer run", {
  inner <- oa_design(3, 2, seed = 1, factor.names = c("a", "b", "c"))
  outer <- oa_design(4, 3, randomize = FALSE, factor.names = c("n1", "n2", "n3", "n4"))
  outer$y <- 1:9
  x <- oa_cross(inner, outer)
  expect_identical(dim(x), c(36L, 7L))
  expect_identical(names(x), c("a", "b", "c", "n1", "n2", "n3", "n4"))
  key <- function(d) do.call(paste, lapply(d, as.character))
  expect_identical(sort(paste(key(x[1:3]), key(x[4:7]))),
                   sort(as.vector(outer(key(inner), key(outer[1:4]), paste))))
  # Inner runs in their run order, each with the outer runs in theirs.
  expect_identical(key(x[1:3]), rep(key(inner), each = 9))
  expect_identical(attr(x, "plan")$strength, 2L)
  expect_identical(oa_strength(x), 2L)
  expect_identical(levels(x$n1), levels(outer$n1))
  expect_error(oa_cross(inner, inner), "both have the factors 'a', 'b', 'c'", fixed = TRUE)
  m <- oa_cross(oa_bose(2), oa_bose(3))
  expect_identical(dim(m), c(36L, 7L))
  expect_identical(attr(m, "levels"), c(2L, 2L, 2L, 3L, 3L, 3L, 3L))
})
