# Aliases: generators, defining words and alias chains of regular fractions
# against the design itself and its word-length pattern; the partial
# aliasing of other arrays against correlations computed naively.

# The 0-based codes of the factors of an experiment.
codes_of <- function(d) {
  A <- sapply(d[attr(d, "plan")$factor.names], function(f) as.integer(f) - 1L)
  dimnames(A) <- NULL
  A
}

# A word as its exponents: "AB^2D" over the letters A, B, ... without I.
word_vector <- function(word, k) {
  letters <- setdiff(LETTERS, "I")[seq_len(k)]
  v <- integer(k)
  for (term in regmatches(word, gregexpr("[A-Z](\\^[0-9]+)?", word))[[1]]) {
    v[match(substr(term, 1, 1), letters)] <- if (nchar(term) > 1) as.integer(substring(term, 3)) else 1L
  }
  v
}

test_that("regular fractions: every word is constant on the runs and the words count the GWLP", {
  designs <- list(
    rao8 = oa_design(7, 2, randomize = FALSE, factor.names = paste0("f", 1:7)),
    six16 = oa_experiment(oa_raohamming(4, 2)[, c(1, 2, 4, 8, 7, 11)], paste0("f", 1:6), randomize = FALSE),
    bose3 = oa_experiment(oa_bose(3), paste0("f", 1:4), seed = 2),
    bose5 = oa_experiment(oa_bose(5), paste0("f", 1:6), randomize = FALSE),
    bush3 = oa_experiment(oa_busht(3, 3), paste0("f", 1:4), seed = 1),
    full = oa_experiment(as.matrix(expand.grid(0:1, 0:1, 0:1)), c("a", "b", "c"), randomize = FALSE),
    gf4 = oa_experiment(oa_bose(4), paste0("f", 1:5), seed = 3),
    gf8 = oa_experiment(oa_bose(8)[, 1:4], paste0("f", 1:4), randomize = FALSE),
    gf81 = oa_experiment(oa_bose(81)[, 1:4], paste0("f", 1:4), randomize = FALSE))
  for (name in names(designs)) {
    d <- designs[[name]]
    a <- oa_aliases(d)
    expect_true(a$regular, label = name)
    A <- codes_of(d)
    k <- ncol(A)
    q <- max(A) + 1L
    words <- lapply(a$words, word_vector, k = k)
    if (q %in% c(2L, 3L, 5L))
      for (w in words)
        expect_length(unique(drop(A %*% w) %% q), 1L)
    # q^(k - r) - 1 nonzero words, in sets of q - 1 multiples.
    expect_identical(length(words), as.integer((q^(k - log(nrow(A), q)) - 1) / (q - 1)), label = name)
    counts <- tabulate(vapply(words, function(w) sum(w != 0L), integer(1)), k)
    expect_equal(unname(oa_gwlp(d)[-1]), counts * (q - 1), label = name)
    expect_length(a$generators, length(setdiff(seq_len(k), match(a$base, setdiff(LETTERS, "I")))))
  }
  expect_identical(oa_aliases(designs$rao8)$generators, c("C = AB", "E = AD", "F = BD", "G = ABD"))
  expect_setequal(oa_aliases(designs$bose3)$words, c("AB^2D", "ABC^2", "ACD^2", "BCD"))
  expect_length(oa_aliases(designs$full)$words, 0L)
  out <- capture.output(print(oa_aliases(designs$rao8)))
  expect_identical(out[1:3], c("Factors: A = f1, B = f2, C = f3, D = f4, E = f5, F = f6, G = f7",
                               "Regular fraction over GF(2), base factors ABD",
                               "Generators: C = AB, E = AD, F = BD, G = ABD"))
  expect_true("  A = BC = DE = FG" %in% out)
  # Summary shows the generators with the letters of the factors.
  out <- capture.output(print(summary(designs$rao8)))
  expect_true("  generators: C = AB, E = AD, F = BD, G = ABD" %in% out)
  expect_true("  resolution: 3" %in% out)
  expect_match(out, "^  letters: +A = f1, B = f2", all = FALSE)
})

test_that("two-level alias chains hold the effects whose contrasts agree up to sign", {
  d <- oa_fold(oa_design(7, 2, randomize = FALSE, factor.names = paste0("f", 1:7)))
  a <- oa_aliases(d)
  x <- 2 * codes_of(d) - 1
  contrast <- function(effect) apply(x[, match(strsplit(effect, "")[[1]], setdiff(LETTERS, "I")), drop = FALSE], 1, prod)
  effects <- c(setdiff(LETTERS, "I")[1:7], apply(combn(setdiff(LETTERS, "I")[1:7], 2), 2, paste, collapse = ""))
  columns <- sapply(effects, contrast)
  same <- abs(crossprod(columns)) == nrow(x)
  chained <- matrix(FALSE, length(effects), length(effects), dimnames = list(effects, effects))
  diag(chained) <- TRUE
  for (chain in strsplit(a$aliases, " = ", fixed = TRUE))
    chained[chain, chain] <- TRUE
  expect_identical(unname(same), unname(chained))
  # The foldover of the resolution III fraction: main effects clear, 2fi in threes.
  expect_true(all(lengths(strsplit(a$aliases, " = ")) == 3L))
})

test_that("other arrays: the nonzero correlations of main-effect and interaction contrasts", {
  h <- oa_design(11, 2, randomize = FALSE, factor.names = paste0("x", 1:11))
  a <- oa_aliases(h)
  expect_false(a$regular)
  expect_null(a$generators)
  x <- 2 * codes_of(h) - 1
  # Plackett-Burman 12: every main effect against every interaction of two
  # other factors at +-1/3, never against one containing it, never against
  # another main effect.
  me2 <- a$aliases[nchar(a$aliases$effect1) == 1 & nchar(a$aliases$effect2) == 2, ]
  expect_equal(abs(me2$correlation), rep(1 / 3, nrow(me2)))
  expect_equal(nrow(me2), 11 * choose(10, 2))
  expect_false(any(nchar(a$aliases$effect1) == 1 & nchar(a$aliases$effect2) == 1))
  row <- me2[1, ]
  letters <- setdiff(LETTERS, "I")
  naive <- cor(x[, match(row$effect1, letters)],
               x[, match(substr(row$effect2, 1, 1), letters)] * x[, match(substr(row$effect2, 2, 2), letters)])
  expect_equal(row$correlation, naive)
  # Mixed levels: polynomial contrasts, none correlated between main effects.
  m <- oa_design(levels = c(2, 3, 3, 3), randomize = FALSE, factor.names = c("s", "t", "u", "v"))
  am <- oa_aliases(m)
  expect_false(am$regular)
  expect_false(any(!grepl("[A-Z].*[A-Z]", am$aliases$effect2)))
})
