# Blocks: every factor balanced within every block, the runs of a block
# together in the run order, and the interactions confounded with blocks
# those whose contrast is constant within every block.

block_cases <- list(
  list(factors = 6, levels = 2, blocks = 2),
  list(factors = 5, levels = 2, blocks = 4, strength = 3),
  list(factors = 4, levels = 3, blocks = 3),
  list(factors = 4, levels = 4, blocks = 4),
  list(factors = 11, levels = 2, blocks = 3),
  list(factors = 10, levels = 2, blocks = 4, strength = 3),
  list(levels = c(2, 3, 3, 3), blocks = 2))

test_that("blocks are orthogonal to every factor and follow each other in the run order", {
  for (case in block_cases) {
    label <- deparse(case)
    k <- if (is.null(case$factors)) length(case$levels) else case$factors
    d <- do.call(oa_design, c(case, list(factor.names = paste0("f", seq_len(k)), seed = 4)))
    expect_identical(names(d), c(paste0("f", seq_len(k)), "Blocks"), label = label)
    expect_identical(nlevels(d$Blocks), as.integer(case$blocks), label = label)
    for (f in paste0("f", seq_len(k))) {
      counts <- table(d$Blocks, d[[f]])
      expect_true(all(counts == counts[1, 1]), label = paste(label, f))
    }
    # Block 1 first, then block 2, ...; each block in a random order of its own.
    expect_identical(as.integer(d$Blocks), sort(as.integer(d$Blocks)), label = label)
    expect_gte(oa_strength(d), if (is.null(case$strength)) 2L else case$strength)
    expect_match(capture.output(print(summary(d))), "^  blocks: ", all = FALSE)
  }
  expect_identical(draws_made(oa_design(6, 2, blocks = 2, randomize = FALSE)), 0L)
})

test_that("block generators confound no main effect and name the interactions they confound", {
  d <- oa_design(6, 2, blocks = 2, randomize = FALSE, factor.names = paste0("f", 1:6))
  blocks <- attr(d, "plan")$blocks
  expect_length(blocks$generators, 1L)
  x <- sapply(d[1:6], function(f) 2 * (as.integer(f) - 1) - 1)
  letters <- setdiff(LETTERS, "I")[1:6]
  pairs <- combn(6, 2)
  constant <- apply(pairs, 2, function(p) {
    v <- x[, p[1]] * x[, p[2]]
    all(tapply(v, d$Blocks, function(z) length(unique(z)) == 1))
  })
  expect_setequal(blocks$confounded, apply(pairs[, constant, drop = FALSE], 2, function(p) paste(letters[p], collapse = "")))
  # Against an exhaustive search over all pairs of block contrasts of the
  # 16-run fractions: the products of the factor columns.
  for (k in 5:8) {
    d <- oa_design(k, 2, strength = 3, blocks = 4, randomize = FALSE)
    expect_identical(dim(d), c(16L, as.integer(k)))
    x <- 2 * unclass(d) - 1
    subsets <- as.matrix(expand.grid(rep(list(0:1), k)))[-1, ]
    products <- apply(subsets, 1, function(s) apply(x[, s == 1, drop = FALSE], 1, prod))
    classes <- unique(products * rep(products[1, ], each = 16), MARGIN = 2)
    classes <- classes[, colSums(classes) != 16]
    expect_identical(ncol(classes), 15L)
    main <- x * rep(x[1, ], each = 16)
    pairs2 <- combn(k, 2)
    fi <- apply(pairs2, 2, function(p) x[, p[1]] * x[, p[2]])
    fi <- fi * rep(fi[1, ], each = 16)
    best <- Inf
    for (i in 1:14) for (j in (i + 1):15) {
      span <- cbind(classes[, i], classes[, j], classes[, i] * classes[, j])
      if (any(crossprod(span, main) == 16)) next
      best <- min(best, sum(crossprod(span, fi) == 16))
    }
    expect_identical(length(attr(d, "plan")$blocks$confounded), as.integer(best), label = k)
    expect_identical(as.integer(table(attr(d, "blocks"))), rep(4L, 4))
  }
})

test_that("a design that is no regular fraction takes a regular one when block generators serve in as few runs", {
  # Ten factors of strength 3: 24 runs unblocked (no regular fraction); in 8
  # blocks the 32-run fraction with block generators, not an array with an
  # 8-level column (4096 runs).
  expect_identical(oa_aliases(oa_design(10, 2, strength = 3, randomize = FALSE))$regular, FALSE)
  d <- oa_design(10, 2, strength = 3, blocks = 8, randomize = FALSE)
  expect_identical(dim(d), c(32L, 10L))
  expect_length(attr(d, "plan")$blocks$generators, 3L)
  expect_identical(as.integer(table(attr(d, "blocks"))), rep(4L, 8))
  expect_identical(brute_strength(unclass(d)[, ], 2), 3L)
})

test_that("bad block counts are refused", {
  expect_identical(error_text(oa_design(3, 2, blocks = 0)), "'blocks' must be at least 1")
  expect_match(error_text(oa_design(3, 2, blocks = 1.5)), "'blocks' must be a single whole number")
  expect_error(oa_design(3, 2, blocks = 2, factor.names = c("a", "b", "Blocks")),
               "a blocked design cannot have a factor named 'Blocks'", fixed = TRUE)
  # One block is no blocking.
  expect_identical(oa_design(4, 3, seed = 1, factor.names = letters[1:4]),
                   oa_design(4, 3, seed = 1, factor.names = letters[1:4], blocks = 1))
})
