candidates <- function(construction, int1, runs, max_columns)
  data.frame(construction = construction, int1 = as.integer(int1),
             runs = as.integer(runs), max_columns = as.integer(max_columns))

test_that("oa_choose lists the candidates of the selector, fewest runs first", {
  # Runs and columns from the formulas: Bose q^2 and q + 1, Bush q^t and
  # q + 1, Bose-Bush 2q^2 and 2q, Bose-Bush lambda q^2 and lambda q,
  # Addelman-Kempthorne 2q^2 and 2q + 1, 2q^3 and 2q^2 + 2q + 1,
  # 2q^n and 2(q^n - 1)/(q - 1) - 1, Rao-Hamming q^n and (q^n - 1)/(q - 1),
  # Hadamard N and N - 1, foldover 2N and N, Bush's extension q^3 and q + 2,
  # the difference schemes rq and r + 1;
  # ties with the higher strength first, then in that order (Rao-Hamming
  # before Bose-Bush with lambda when q is not a prime), then by int1.
  cases <- list(
    list(c(4, 3, 2), candidates(
      c("bose", "busht", "addelkemp", "addelkempn", "bosebushl", "raohamming", "addelkemp3", "addelkempn"),
      c(0, 2, 0, 2, 3, 3, 0, 3), c(9, 9, 18, 18, 27, 27, 54, 54), c(4, 4, 7, 7, 9, 13, 25, 25))),
    list(c(7, 3, 2), candidates(c("addelkemp", "addelkempn", "bosebushl"), c(0, 2, 3),
                                c(18, 18, 27), c(7, 7, 9))),
    list(c(20, 3, 2), candidates(c("addelkemp3", "addelkempn", "bosebushl", "raohamming", "addelkempn"),
                                 c(0, 3, 9, 4, 4), c(54, 54, 81, 81, 162), c(25, 25, 27, 40, 79))),
    list(c(4, 2, 2), candidates(c("foldover", "bushext", "bosebush", "bosebushl", "addelkemp", "addelkempn",
                                  "raohamming", "hadamard", "bosebushl"),
                                c(4, 0, 0, 2, 0, 2, 3, 8, 4), c(8, 8, 8, 8, 8, 8, 8, 8, 16),
                                c(4, 4, 4, 4, 5, 5, 7, 7, 8))),
    list(c(7, 2, 2), candidates(c("raohamming", "hadamard", "foldover", "bosebushl", "addelkemp3", "addelkempn",
                                  "raohamming"),
                                c(3, 8, 8, 4, 0, 3, 4), c(8, 8, 16, 16, 16, 16, 16), c(7, 7, 8, 8, 13, 13, 15))),
    list(c(11, 2, 2), candidates(c("hadamard", "addelkemp3"), c(12, 0), c(12, 16), c(11, 13))),
    list(c(9, 4, 2), candidates(c("addelkemp", "addelkempn", "diffscheme", "raohamming", "bosebushl"),
                                c(0, 2, 12, 3, 4), c(32, 32, 48, 64, 64), c(9, 9, 13, 21, 16))),
    list(c(12, 5, 2), candidates(c("diffscheme", "bosebushl", "raohamming", "addelkemp3", "addelkempn"),
                                 c(20, 5, 3, 0, 3), c(100, 125, 125, 250, 250), c(21, 25, 31, 61, 61))),
    list(c(17, 8, 2), candidates(c("diffscheme", "bosebushl", "diffscheme", "raohamming"), c(16, 4, 32, 3),
                                 c(128, 256, 256, 512), c(17, 32, 33, 73))),
    list(c(2, 3, 1), candidates(c("bose", "addelkemp"), c(0, 0), c(9, 18), c(4, 7)))
  )
  for (case in cases) {
    got <- do.call(oa_choose, as.list(case[[1]]))
    want <- case[[2]]
    expect_identical(got[seq_len(nrow(want)), ], want, label = deparse(case[[1]]))
  }
  # Beyond strength 2 Bush's array, its extension for q a power of 2 and the
  # two-level foldovers of the smallest Hadamard order that reaches.
  expect_identical(oa_choose(10, 2, 3), candidates("foldover", 12, 24, 12))
  expect_identical(oa_choose(5, 4, 3), candidates(c("busht", "bushext"), c(3, 0), c(64, 64), c(5, 6)))
  expect_identical(oa_choose(11, 2, max_runs = 16),
                   candidates(c("hadamard", "addelkemp3", "addelkempn", "raohamming"), c(12, 0, 3, 4),
                              c(12, 16, 16, 16), c(11, 13, 13, 15)))
  expect_identical(oa_choose(6, 5, 3), candidates("busht", 3, 125, 6))
  expect_identical(oa_choose(4, 3, 3), candidates("busht", 3, 27, 4))
  expect_identical(oa_choose(5, 4, 4), candidates("busht", 4, 256, 5))
  expect_identical(oa_choose(4L, 3L, 2L), oa_choose(4, 3))
})

test_that("every candidate is what its construction builds, in order of runs", {
  for (case in list(c(4, 3, 2), c(3, 2, 2), c(5, 4, 2), c(3, 5, 3))) {
    found <- oa_choose(case[1], case[2], case[3])
    q <- case[2]
    expect_false(is.unsorted(found$runs), label = deparse(case))
    expect_true(all(found$max_columns >= case[1]), label = deparse(case))
    for (i in which(found$runs <= 600)) {
      int1 <- if (found$int1[i] > 0) found$int1[i]
      A <- quietly(oa_construct(found$construction[i], q, 0, int1))
      label <- paste(found$construction[i], found$int1[i], q)
      expect_identical(dim(A), c(found$runs[i], found$max_columns[i]), label = label)
      if (found$max_columns[i] <= 30)
        expect_true(has_strength(A, case[3], q), label = label)
    }
  }
})

test_that("oa_design builds the first candidate with exactly the factors asked for", {
  cases <- list(
    # factors, levels, strength, construction, int1, runs
    list(2, 3, 1, "bose", 0, 9),
    list(3, 2, 1, "bose", 0, 4),
    list(2, 2, 2, "bose", 0, 4),
    list(4, 2, 2, "foldover", 4, 8),
    list(5, 2, 2, "addelkemp", 0, 8),
    list(7, 2, 2, "raohamming", 3, 8),
    list(11, 2, 2, "hadamard", 12, 12),
    list(10, 2, 3, "foldover", 12, 24),
    list(13, 3, 2, "raohamming", 3, 27),
    list(6, 4, 3, "bushext", 0, 64),
    list(3, 2, 3, "busht", 3, 8),
    list(4, 3, 2, "bose", 0, 9),
    list(7, 3, 2, "addelkemp", 0, 18),
    list(20, 3, 2, "addelkemp3", 0, 54),
    list(4, 3, 3, "busht", 3, 27),
    list(9, 4, 2, "addelkemp", 0, 32),
    list(5, 4, 4, "busht", 4, 256),
    list(12, 5, 2, "diffscheme", 20, 100),
    list(22, 5, 2, "bosebushl", 5, 125),
    list(6, 5, 3, "busht", 3, 125)
  )
  for (case in cases) {
    k <- case[[1]]; q <- case[[2]]; t <- case[[3]]
    label <- paste(k, q, t)
    A <- quietly(oa_design(k, q, t, randomize = FALSE, aberration = "none"))
    expect_identical(attr(A, "construction"), case[[4]], label = label)
    expect_identical(attr(A, "int1"), as.integer(case[[5]]), label = label)
    expect_identical(attr(A, "levels"), as.integer(q), label = label)
    expect_identical(attr(A, "strength"), as.integer(t), label = label)
    expect_identical(dim(A), as.integer(c(case[[6]], k)), label = label)
    expect_true(is.integer(A) && all(A >= 0 & A < q), label = label)
    expect_true(has_strength(A, t, q), label = label)
    expect_gte(oa_strength(A, q), t, label = label)

    # The same design as the entry point gives, and its randomized form
    # follows R's stream column by column.
    ncol <- as.integer(max(k, 2))
    built <- quietly(call_build(case[[4]], as.integer(case[[5]]), as.integer(q), ncol, FALSE))
    plain <- A
    attributes(plain) <- list(dim = dim(A))
    expect_identical(plain, built[, seq_len(k), drop = FALSE], label = label)
    set.seed(21)
    R <- quietly(oa_design(k, q, t, randomize = FALSE, relabel = TRUE, aberration = "none"))
    set.seed(21)
    want <- relabel_with_runif(built, q)[, seq_len(k), drop = FALSE]
    attributes(want) <- attributes(A)
    expect_identical(R, want, label = label)
    expect_true(has_strength(R, t, q), label = label)
  }
})

test_that("set.seed reproduces a relabelled design", {
  set.seed(4)
  first <- oa_design(4, 3, randomize = FALSE, relabel = TRUE)
  second <- oa_design(4, 3, randomize = FALSE, relabel = TRUE)
  set.seed(4)
  expect_identical(oa_design(4, 3, randomize = FALSE, relabel = TRUE), first)
  expect_false(identical(first, second))
  expect_identical(draws_made(oa_design(4, 3, randomize = FALSE, relabel = TRUE)), 4L * 3L)
})

test_that("a request no construction serves is refused with the selector's reason", {
  whole <- function(name)
    sprintf("'%s' must be a single whole number between -2147483647 and 2147483647", name)
  cases <- list(
    list(quote(oa_choose(11, 2, max_runs = 11)),
         paste("No construction gives 11 factors at 2 levels with strength 2 in at most 11 runs:",
               "the fewest runs are 12, from Hadamard OA(N, N-1, 2, 2) with N = 12.")),
    list(quote(oa_choose(11, 2, max_runs = 11.5)), whole("max_runs")),
    list(quote(.Call("oa_candidates_within", 3L, 3L, 2L, NA_integer_, PACKAGE = "oalib")),
         "max_runs is not permitted to be NA"),
    list(quote(.Call("oa_candidates_within", 3L, 3L, 2L, 9, PACKAGE = "oalib")),
         "k, q, t, and max_runs should be integers"),
    list(quote(.Call("oa_design_build", 3L, 3L, 2L, NA, PACKAGE = "oalib")),
         "randomize is not permitted to be NA"),
    list(quote(.Call("oa_design_build", 3L, 3L, 2L, 1L, PACKAGE = "oalib")), "randomize should be a logical"),
    list(quote(.Call("oa_design_build", 2L, 6L, 3L, FALSE, PACKAGE = "oalib")),
         "6 levels: 6 is not a prime power, so no Galois field GF(6) exists."),
    list(quote(oa_choose(2, 6, 3)), "6 levels: 6 is not a prime power, so no Galois field GF(6) exists."),
    list(quote(oa_design(2, 6, 3)), "6 levels: 6 is not a prime power, so no Galois field GF(6) exists."),
    list(quote(oa_choose(3, 2809)),
         paste("2809 levels: GF(2809) = GF(53^2) is not in the catalogue of Galois fields,",
               "so no construction works at 2809 levels.")),
    list(quote(oa_choose(0, 3)), "A design needs at least 1 factor; 0 factors were asked for."),
    list(quote(oa_choose(2, 3, 0)), "The strength must be at least 1; t = 0 was asked for."),
    list(quote(oa_design(1, 3)), "Strength 2 needs at least 2 factors; 1 factor was asked for."),
    list(quote(oa_choose(3, 1)), "A factor needs at least 2 levels; q = 1 was asked for."),
    list(quote(oa_choose(2.5, 3)), whole("factors")),
    list(quote(oa_choose(3, NA)), whole("levels")),
    list(quote(oa_design(3, 3, "2")), whole("strength")),
    list(quote(oa_design(3, 3, randomize = NA)), "'randomize' must be TRUE or FALSE"),
    list(quote(.Call("oa_candidates", 3, 3L, 2L, PACKAGE = "oalib")), "k, q, and t should be integers"),
    list(quote(.Call("oa_candidates", 3L, NA_integer_, 2L, PACKAGE = "oalib")),
         "k, q, and t are not permitted to be NA"),
    list(quote(.Call("oa_candidates", 3L, 3L, c(2L, 3L), PACKAGE = "oalib")), "expecting a single value")
  )
  for (case in cases)
    expect_identical(error_text(eval(case[[1]])), case[[2]], label = deparse(case[[1]]))
  expect_identical(tryCatch(oa_design(2, 6, 3), error = conditionCall), quote(oa_design(2, 6, 3)))
  expect_identical(tryCatch(oa_choose(2, 6, 3), error = conditionCall), quote(oa_choose(2, 6, 3)))
})

test_that("k factors at q levels and the level list rep(q, k) get one plan", {
  # Where the level planner has fewer runs than every construction, or
  # answers where none does (q no prime power),
  # oa_choose(k, q, t) gives its plan and oa_design(k, q, t) builds it.
  for (case in list(c(3, 6, 2), c(4, 10, 2), c(1, 3, 1), c(5, 12, 2), c(3, 6, 3))) {
    k <- case[1]; q <- case[2]; t <- case[3]
    label <- sprintf("k = %d, q = %d, t = %d", k, q, t)
    expect_identical(oa_choose(k, q, t), oa_choose(levels = rep(q, k), strength = t), label = label)
    A <- .Call("oa_design_build", as.integer(k), as.integer(q), as.integer(t), FALSE, PACKAGE = "oalib")
    B <- .Call("oa_levels_design", as.integer(rep(q, k)), as.integer(t), PACKAGE = "oalib")
    expect_identical(attr(A, "plan"), attr(B, "plan"), label = label)
    attributes(A) <- list(dim = dim(A))
    attributes(B) <- list(dim = dim(B))
    expect_identical(A, B, label = label)
    expect_true(has_strength(A, t, q), label = label)
  }
  # Where a construction has the fewest runs its list stands as before.
  expect_identical(oa_choose(7, 3)$construction[1], "addelkemp")
  expect_identical(oa_choose(10, 2, 4)$construction[1], "linear")
})

test_that("oa_design selects, builds and relabels in one call of the library", {
  A <- .Call("oa_design_build", 11L, 2L, 2L, FALSE, PACKAGE = "oalib")
  expect_identical(attr(A, "construction"), "hadamard")
  expect_identical(attr(A, "int1"), 12L)
  plain <- A
  attributes(plain) <- list(dim = dim(A))
  expect_identical(plain, oa_hadamard(12))
  expect_true(has_strength(plain, 2, 2))
  # One factor: the first column, relabelled with q draws.
  expect_identical(draws_made(.Call("oa_design_build", 1L, 3L, 1L, TRUE, PACKAGE = "oalib")), 3L)
})

# The 0-based codes of a design: a matrix without its attributes, or an
# experiment's factors.
factor_codes <- function(d) {
  if (is.matrix(d)) {
    attributes(d) <- list(dim = dim(d))
    return(d)
  }
  A <- vapply(d, function(f) as.integer(f) - 1L, integer(nrow(d)))
  dimnames(A) <- NULL
  A
}

test_that("the columns of least aberration are those of an exhaustive search, and the plan says so", {
  # 2^1 3^4 in the L18 of 2^1 3^7: every choice of four of its 3-level columns.
  l18 <- factor_codes(oa_design(levels = c(2, rep(3, 7)), randomize = FALSE, aberration = "none"))
  pattern <- function(cols) unname(oa_gwlp(l18[, c(1, cols)], levels = c(2, 3, 3, 3, 3))[4:6])
  all <- t(vapply(combn(2:8, 4, simplify = FALSE), pattern, numeric(3)))
  best <- all[do.call(order, as.data.frame(all))[1], ]
  d <- oa_design(levels = c(2, 3, 3, 3, 3), randomize = FALSE)
  expect_equal(unname(oa_gwlp(factor_codes(d), levels = c(2, 3, 3, 3, 3))[4:6]), best)
  expect_equal(best, c(3.5, 4.5, 0))
  plan <- oa_choose(levels = c(2, 3, 3, 3, 3))
  expect_identical(plan$runs, 18L)
  expect_identical(plan$columns, "least aberration A3 = 3.5, A4 = 4.5, A5 = 0 (exact)")
  expect_match(attr(plan, "plan")$text, "columns: least aberration A3 = 3.5", fixed = TRUE)
  # aberration = "none" keeps the plan's first columns and its text.
  none <- oa_choose(levels = c(2, 3, 3, 3, 3), aberration = "none")
  expect_null(none$columns)
  expect_equal(unname(oa_gwlp(factor_codes(oa_design(levels = c(2, 3, 3, 3, 3), aberration = "none")),
                              levels = c(2, 3, 3, 3, 3))[4]), 8)
  # k factors at q levels: the constructions of the fewest runs compared.
  e <- oa_design(6, 2, randomize = FALSE)
  expect_identical(nrow(e), 8L)
  expect_equal(unname(oa_gwlp(factor_codes(e), 2)[4:5]), c(4, 3))
  expect_output(print(summary(oa_design(6, 2, factor.names = letters[1:6]))), "columns:   least aberration A3 = 4, A4 = 3, A5 = 0 (exact)",
                fixed = TRUE)
  expect_error(oa_design(6, 2, aberration = "min34"), "'arg' should be one of")
})

test_that("nruns gives exactly that many runs, or names the nearest run counts that work", {
  # The minimum-aberration 2^(6-2): resolution IV with three words of length 4.
  d <- oa_design(levels = rep(2, 6), nruns = 16, randomize = FALSE)
  expect_identical(nrow(d), 16L)
  expect_equal(unname(oa_gwlp(factor_codes(d), 2)[4:6]), c(0, 3, 0))
  expect_identical(attr(d, "plan")$columns, "least aberration A3 = 0, A4 = 3, A5 = 0 (exact)")
  s <- oa_design(6, 2, nruns = 16, randomize = FALSE)
  expect_equal(unname(oa_gwlp(factor_codes(s), 2)[4:6]), c(0, 3, 0))
  # 24 runs: the foldover of Plackett and Burman's 12, strength 3.
  f <- oa_design(6, 2, nruns = 24)
  expect_identical(nrow(f), 24L)
  expect_identical(oa_strength(factor_codes(f), 2), 3L)
  # Replicates where no array has the runs: 2 x 3 in 30 runs.
  r <- oa_design(levels = c(2, 3), nruns = 30, randomize = FALSE)
  expect_identical(nrow(r), 30L)
  expect_identical(attr(r, "plan")$replicates, 5L)
  expect_identical(oa_strength(factor_codes(r), levels = c(2, 3)), 2L)
  expect_identical(oa_choose(levels = c(2, 3, 3, 3, 3), nruns = 36)$runs, 36L)
  at <- oa_choose(6, 2, nruns = 24)
  expect_identical(at$replicates[at$runs == 24L], c(1L, 1L))
  expect_identical(unique(at$replicates[at$runs == 8L]), 3L)
  expect_error(oa_design(levels = rep(2, 6), nruns = 14),
               "No design has exactly 14 runs for 2^6 with strength 2; the nearest run counts that work are 12 and 16.",
               fixed = TRUE)
  expect_error(oa_choose(levels = rep(2, 6), nruns = 6),
               "No design has exactly 6 runs for 2^6 with strength 2; the nearest run count that works is 8.",
               fixed = TRUE)
  expect_error(oa_choose(6, 2, nruns = 14),
               "No design has exactly 14 runs for 6 factors at 2 levels with strength 2; the nearest run counts that work are 12 and 16.",
               fixed = TRUE)
  for (bad in list(0, -4, 1.5, NA, "16"))
    expect_error(oa_design(6, 2, nruns = bad), "'nruns'")
})
