# Responses added to an experiment, the contrasts of its factors, effect
# estimates, and the round trip through oa_export and oa_import.

labels7 <- stats::setNames(rep(list(c(-1, 1)), 7), paste0("x", 1:7))

test_that("added columns are responses: left out of every figure, written unchanged", {
  e <- oa_design(factor.names = labels7, levels = 2, seed = 2)
  before <- list(print = capture.output(print(e))[1], summary = capture.output(print(summary(e))),
                 strength = oa_strength(e), gwlp = oa_gwlp(e), agree = oa_agree(e))
  e$y <- c(1.5, 2.25, 3, 10, 4, 5, 6, 7)
  e$note <- letters[1:8]
  expect_identical(capture.output(print(e))[1],
                   paste0(before$print, ", responses y, note"))
  after <- capture.output(print(summary(e)))
  expect_identical(after[after != "  responses: y, note"], before$summary)
  expect_identical(oa_strength(e), before$strength)
  expect_identical(oa_gwlp(e), before$gwlp)
  expect_identical(oa_agree(e), before$agree)
  file <- tempfile(fileext = ".csv")
  on.exit(unlink(c(file, paste0(file, ".plan"))))
  written <- oa_export(e, file, codes = TRUE)
  expect_identical(written$y, e$y)
  expect_identical(written$note, e$note)
  expect_identical(read.csv(file)$y, e$y)
  expect_identical(unname(as.matrix(written[1:7])), unname(sapply(e[1:7], as.integer) - 1L))
  # A factor dropped is an error, not a silent change of design.
  e$x3 <- NULL
  expect_error(oa_strength(e), "the experiment has lost its factor 'x3'", fixed = TRUE)
})

test_that("two-level factors carry -1/+1 contrasts and numeric labels polynomial ones", {
  e <- oa_design(factor.names = list(a = c("lo", "hi"), t = c(10, 20, 40), m = c("x", "y", "z")),
                 levels = c(2, 3, 3), seed = 1)
  expect_identical(unname(contrasts(e$a)[, 1]), c(-1, 1))
  expect_equal(contrasts(e$t), contr.poly(3, scores = c(10, 20, 40)), ignore_attr = TRUE)
  expect_identical(contrasts(e$m), contr.treatment(3), ignore_attr = TRUE)
  d <- oa_design(factor.names = labels7, levels = 2, seed = 5)
  x <- sapply(d, function(f) as.numeric(as.character(f)))
  d$y <- 4 + 2.5 * x[, "x1"] - 1 * x[, "x6"]
  fit <- coef(lm(y ~ ., d))
  expect_equal(unname(fit), c(4, 2.5, 0, 0, 0, 0, -1, 0))
  expect_identical(names(fit), c("(Intercept)", paste0("x", 1:7)))
})

test_that("effects of a known model are recovered, interactions as their alias chains", {
  set.seed(10)
  d <- oa_design(5, 2, strength = 3, seed = 8, factor.names = c("A", "B", "C", "D", "E"))
  x <- sapply(d, function(f) 2 * as.integer(f) - 3)
  y <- 20 + 3 * x[, "A"] - 2 * x[, "C"] + 1.5 * x[, "A"] * x[, "B"] + rnorm(16, sd = 0.05)
  eff <- oa_effects(d, y)
  expect_length(eff$effects, 15L)
  expect_equal(unname(eff$effects[c("A", "C")]), c(6, -4), tolerance = 0.05)
  ab <- grep("^AB( |$)", names(eff$effects))
  expect_length(ab, 1L)
  expect_equal(unname(eff$effects[ab]), 3, tolerance = 0.05)
  others <- eff$effects[-c(match(c("A", "C"), names(eff$effects)), ab)]
  expect_true(all(abs(others) < 0.2))
  # Lenth: the three active effects beyond the simultaneous margin, no other.
  expect_setequal(names(eff$effects)[abs(eff$effects) > eff$lenth[["SME"]]], names(eff$effects)[c(1, 3, ab)])
  # A response column of the design gives the same; a factor is no response.
  d$y <- y
  expect_equal(oa_effects(d, "y")$effects, eff$effects)
  expect_error(oa_effects(d, "A"), "'A' is a factor of the design, not a response", fixed = TRUE)
  expect_error(oa_effects(d, 1:3), "a vector of 16 numbers", fixed = TRUE)
  # In two blocks the block's alias class has no effect of its own.
  b <- oa_design(5, 2, strength = 3, blocks = 2, seed = 8, factor.names = c("A", "B", "C", "D", "E"))
  expect_length(oa_effects(b, seq_len(16))$effects, 14L)
  # Mixed levels: main effects on the scale of a two-level effect.
  m <- oa_design(levels = c(2, 3, 3, 3), randomize = FALSE, factor.names = list(s = 1:2, t = c(1, 2, 3), u = 1:3, v = 1:3))
  t <- as.numeric(as.character(m$t))
  em <- oa_effects(m, 5 + 2 * t)
  expect_equal(unname(em$effects["B.L"]), 2 * 2 * sqrt(sum((t - 2)^2) / 18))
  expect_equal(unname(em$effects[names(em$effects) != "B.L"]), rep(0, 6), tolerance = 1e-12)
  expect_equal(em$means$t, c(`1` = 7, `2` = 9, `3` = 11))
  # The plots draw with base graphics.
  pdf(NULL)
  on.exit(dev.off())
  expect_identical(plot(eff), eff)
  expect_identical(plot(eff, "main"), eff)
  expect_output(print(eff), "Lenth \\(1989\\): PSE")
})

test_that("oa_import reads back what oa_export wrote: names, labels, run order, plan", {
  file <- tempfile(fileext = ".csv")
  on.exit(unlink(c(file, paste0(file, ".plan"))))
  e <- oa_design(factor.names = list(temp = c("high", "low", "mid, \"x\""), time = c(30, 10, 20),
                                     cat = c("Pt", "Pd", "Ni")), levels = 3, seed = 5, replications = 2)
  e$y <- c(1.5, NA, 3, 10, 1:14)
  for (codes in c(FALSE, TRUE)) {
    oa_export(e, file, codes = codes)
    expect_identical(oa_import(file), e, label = paste("codes", codes))
  }
  b <- oa_fold(oa_design(6, 2, blocks = 2, seed = 1, factor.names = letters[1:6]))
  oa_export(b, file)
  expect_identical(oa_import(file), b)
  # Without the plan file: the columns named as responses, the others factors.
  oa_export(e, file, plan = FALSE)
  unlink(paste0(file, ".plan"))
  back <- oa_import(file, responses = "y")
  expect_identical(names(back), names(e))
  expect_identical(attr(back, "run.order"), attr(e, "run.order"))
  expect_identical(oa_strength(back), 2L)
  expect_identical(back$y, e$y)
  # A plan file of another design is not taken for this one.
  oa_export(b, file)
  oa_export(e, file, plan = FALSE)
  expect_warning(back <- oa_import(file, responses = "y"), "does not describe the runs and columns")
  expect_identical(names(back), names(e))
  # read.csv of an export has the run columns first: without them, the strength.
  expect_identical(oa_strength(read.csv(file)[c("temp", "time", "cat")]), 2L)
})

test_that("Lenth's pseudo standard error trims the effects beyond 2.5 s0", {
  # s0 = 1.5 * median = 1.5 * 8 = 12; 100 lies beyond 30 and is trimmed:
  # PSE = 1.5 * median(1 ... 14) = 11.25, on 15 / 3 = 5 degrees of freedom.
  m <- oalib:::lenth_margins(c(1:14, -100))
  expect_equal(m, c(PSE = 11.25, ME = qt(0.975, 5) * 11.25, SME = qt((1 + 0.95^(1 / 15)) / 2, 5) * 11.25))
})
