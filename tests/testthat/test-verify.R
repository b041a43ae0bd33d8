# Brute-force counterparts of the three verifications.

# The most columns in which two distinct rows agree, over all pairs.
brute_agree <- function(A) {
  if (nrow(A) < 2)
    return(0L)
  pairs <- utils::combn(nrow(A), 2)
  max(apply(pairs, 2, function(p) sum(A[p[1], ] == A[p[2], ])))
}

# The column triples in which some row occurs twice.
brute_triples <- function(A) {
  if (ncol(A) < 3)
    return(0L)
  sum(apply(utils::combn(ncol(A), 3), 2, function(cols) anyDuplicated(A[, cols, drop = FALSE]) > 0))
}

# Designs with their q and hand-known strength, agreement and triples (NA:
# left to the brute-force count).
known <- list(
  list("Bose q = 3", oa_bose(3), 3, 2L, 1L, 0L),
  # Strength 3 with one run per triple of symbols: two runs share at most 2.
  list("Bush t = 3, q = 3", oa_busht(3, 3), 3, 3L, 2L, 0L),
  list("Addelman-Kempthorne, 2q + 1 columns", quietly(oa_addelkemp(3)), 3, 2L, NA, NA),
  list("Addelman-Kempthorne, 2q columns", oa_addelkemp(3, 6), 3, 2L, NA, NA),
  list("Bose-Bush q = 4", oa_bosebush(4), 4, 2L, NA, NA),
  list("repeated rows", matrix_rows(list(c(0, 0), c(0, 0), c(1, 1), c(1, 1))), 2, 1L, 2L, 0L),
  list("unbalanced column", matrix_rows(list(c(0, 0), c(0, 1), c(1, 0), c(1, 0))), 2, 0L, 2L, 0L),
  list("one row", matrix(c(0L, 1L, 2L), 1), 3, 0L, 0L, 0L),
  list("one column", matrix(rep(0:2, 2), ncol = 1), 3, 1L, 1L, 0L),
  list("one symbol", matrix(0L, 3, 2), 1, 2L, 2L, 0L),
  list("no symbol allowed", oa_bose(3), 0, -1L, 1L, 0L)
)

test_that("strength, agreement and triples match hand-known values and brute force", {
  for (case in known) {
    A <- case[[2]]; q <- case[[3]]
    expect_identical(oa_strength(A, q), case[[4]], label = case[[1]])
    expect_identical(oa_strength(A, q), brute_strength(A, q), label = case[[1]])
    for (check in list(list(oa_agree, brute_agree, case[[5]]), list(oa_triples, brute_triples, case[[6]]))) {
      got <- check[[1]](A)
      expect_identical(got, as.integer(check[[2]](A)), label = case[[1]])
      if (!is.na(check[[3]]))
        expect_identical(got, check[[3]], label = case[[1]])
    }
  }
  # The defect of the Addelman-Kempthorne design with all 2q + 1 columns.
  expect_gt(oa_triples(quietly(oa_addelkemp(3))), 0L)
  expect_gt(oa_triples(quietly(oa_addelkemp(5))), 0L)
})

test_that("a broken copy loses its strength", {
  for (case in known[1:5]) {
    A <- case[[2]]; q <- case[[3]]
    changed <- A
    changed[2, 3] <- (changed[2, 3] + 1L) %% q
    # One cell changed unbalances its column: strength 1 fails.
    expect_identical(oa_strength(changed, q), 0L, label = case[[1]])
    expect_identical(oa_strength(changed, q), brute_strength(changed, q), label = case[[1]])
    expect_identical(oa_agree(changed), as.integer(brute_agree(changed)), label = case[[1]])
    expect_identical(oa_triples(changed), as.integer(brute_triples(changed)), label = case[[1]])
    for (symbol in c(q, -1L)) {
      outside <- A
      outside[nrow(A), 2] <- symbol
      expect_identical(oa_strength(outside, q), -1L, label = case[[1]])
    }
  }
  # Rows (0 0 0 0) and (1 0 1 2) exchange their first symbols: the column
  # counts stay, the pairs of columns 1 and 3 become (1,0) and (0,1), which
  # Bose's array already holds.
  A <- oa_bose(3)
  A[c(1, 4), 1] <- A[c(4, 1), 1]
  expect_identical(oa_strength(A, 3), 1L)
  expect_identical(oa_strength(A, 3), brute_strength(A, 3))
})

test_that("verbose prints the level-by-level report, silence otherwise", {
  expect_identical(
    capture.output(str <- oa_strength(oa_bose(3), 3, verbose = TRUE)),
    c("The array has strength (at least) 0.",
      "The array has strength (at least) 1.",
      "The array has strength (at least) 2.",
      "The array cannot have strength 3, because the number",
      "of rows 9 is not a multiple of q^3 = 3^3 = 27."))
  expect_identical(str, 2L)
  # Row 2, column 3 in R is row 1, column 2 counted from 0.
  A <- oa_bose(3)
  A[2, 3] <- 3L
  expect_identical(
    capture.output(oa_strength(A, 3, verbose = TRUE)),
    c("Array is not even of strength 0, that is there are elements",
      "other than integers 0 through 2 inclusive in it.",
      "The first exception is A[1,2] = 3.",
      "[1] -1"))
  expect_identical(
    capture.output(oa_strength(known[[7]][[2]], 2, verbose = TRUE)),
    c("The array has strength (at least) 0.",
      "Array is not of strength 1.  The first violation arises for",
      "the number of times A[,1] = 0.",
      "This happened in 3 rows, it should have happened in 2 rows.",
      "[1] 0"))
  expect_silent(oa_strength(oa_bose(3), 3))
  expect_silent(oa_strength(A, 3))
  expect_silent(oa_agree(quietly(oa_addelkemp(3))))
  expect_silent(oa_triples(quietly(oa_addelkemp(3))))
})

test_that("whole doubles are accepted as the design and as q", {
  A <- oa_addelkemp(3, 6)
  expect_identical(oa_strength(A + 0, 3.0), oa_strength(A, 3L))
  expect_identical(oa_agree(A + 0), oa_agree(A))
  expect_identical(oa_triples(A + 0), oa_triples(A))
})

test_that("anything but a matrix of whole numbers, and a bad q, is refused", {
  A <- oa_bose(3)
  shape <- "'A' must be a matrix or a data frame with at least one row and one column"
  cells <- "'A' must hold whole numbers between -2147483647 and 2147483647 and no NA"
  whole <- "'q' must be a single whole number between -2147483647 and 2147483647"
  whole_threads <- "'threads' must be a single whole number between -2147483647 and 2147483647"
  levels <- "'levels' must be whole numbers 0 or more, one for every column of 'A' or one for all"
  cases <- list(
    list(quote(oa_strength(c(0, 1, 2), 3)), shape),
    list(quote(oa_strength(list(a = 0:2), 3)), shape),
    list(quote(oa_agree(matrix(integer(0), 0, 3))), shape),
    list(quote(oa_triples(matrix(0L, 3, 0))), shape),
    list(quote(oa_strength(matrix(0i, 1, 1), 2)), shape),
    list(quote(oa_agree(data.frame(a = c(1, NA)))), "column 1 of 'A' holds NA"),
    list(quote(oa_strength(A, 3, levels = 3)), "give 'q' or 'levels', not both"),
    list(quote(oa_strength(A, levels = c(3, 3))), levels),
    list(quote(oa_strength(A, levels = c(3, NA, 3, 3))), levels),
    list(quote(oa_strength(A, levels = -1)), levels),
    list(quote(oa_strength(A, threads = -1)), "'threads' must be 1 or more, or 0 for one per hardware thread"),
    list(quote(oa_strength(A, threads = 1.5)), whole_threads),
    list(quote(oa_strength(A, threads = 1025)),
         "'threads' must be at most 1024 (0 for one per hardware thread); had 1025"),
    list(quote(oa_gwlp(A, levels = 2)),
         "gwlp: the element A[2,1] = 2 lies outside the levels 0 through 1 of its column"),
    list(quote(oa_gwlp(A, levels = "3")),
         "'levels' must be whole numbers 0 or more, one for every column of 'design' or one for all"),
    list(quote(oa_strength(matrix(c(0, 0.5), 1), 2)), cells),
    list(quote(oa_strength(matrix(c(0, NA), 1), 2)), cells),
    list(quote(oa_agree(matrix(c(0L, NA), 1))), cells),
    list(quote(oa_triples(matrix(c(0, 2^31), 1))), cells),
    list(quote(oa_strength(matrix(c(0, Inf), 1), 2)), cells),
    list(quote(oa_strength(A, -1)), "q, the number of symbols, is not permitted to be negative"),
    list(quote(oa_strength(A, NA)), whole),
    list(quote(oa_strength(A, 2.5)), whole),
    list(quote(oa_strength(A, c(3, 4))), whole),
    list(quote(oa_strength(A, 3, verbose = NA)), "'verbose' must be TRUE or FALSE"),
    # The routines themselves, called directly.
    list(quote(.Call("oa_verify_strength", A + 0, 3L, FALSE, 1L, PACKAGE = "oalib")),
         "the design should be an integer matrix"),
    list(quote(.Call("oa_verify_strength", 0:8, 3L, FALSE, 1L, PACKAGE = "oalib")), "not a matrix"),
    list(quote(.Call("oa_verify_strength", A, 3, FALSE, 1L, PACKAGE = "oalib")),
         "levels and threads should be integers and verbose a logical"),
    list(quote(.Call("oa_verify_strength", A, 3L, FALSE, 1, PACKAGE = "oalib")),
         "levels and threads should be integers and verbose a logical"),
    list(quote(.Call("oa_verify_strength", A, NA_integer_, FALSE, 1L, PACKAGE = "oalib")),
         "levels, verbose, and threads are not permitted to be NA"),
    list(quote(.Call("oa_verify_strength", A, 3L, NA, 1L, PACKAGE = "oalib")),
         "levels, verbose, and threads are not permitted to be NA"),
    list(quote(.Call("oa_verify_strength", A, 3L, FALSE, NA_integer_, PACKAGE = "oalib")),
         "levels, verbose, and threads are not permitted to be NA"),
    list(quote(.Call("oa_verify_strength", A, 3L, FALSE, -1L, PACKAGE = "oalib")),
         "threads is not permitted to be negative (0 asks for one per hardware thread)"),
    list(quote(.Call("oa_verify_strength", A, 3L, FALSE, 1025L, PACKAGE = "oalib")),
         "threads is not permitted to exceed 1024 (0 asks for one per hardware thread)"),
    list(quote(.Call("oa_verify_strength", A, c(3L, 4L), FALSE, 1L, PACKAGE = "oalib")),
         "levels must hold one number for every column or a single one for all"),
    list(quote(.Call("oa_verify_strength", A, 3L, c(TRUE, FALSE), 1L, PACKAGE = "oalib")),
         "expecting a single value"),
    list(quote(.Call("oa_verify_strength", A, -1L, FALSE, 1L, PACKAGE = "oalib")),
         "q, the number of symbols, is not permitted to be negative"),
    list(quote(.Call("oa_verify_strength", A, c(3L, 3L, -1L, 3L), FALSE, 1L, PACKAGE = "oalib")),
         "q, the number of symbols, is not permitted to be negative"),
    list(quote(.Call("oa_verify_gwlp", A, 3, PACKAGE = "oalib")), "levels should be integers"),
    list(quote(.Call("oa_verify_gwlp", A + 0, rep(3L, 4), PACKAGE = "oalib")),
         "the design should be an integer matrix"),
    list(quote(.Call("oa_verify_agree", matrix(c(0L, NA), 1), PACKAGE = "oalib")),
         "the design is not permitted to hold NA"),
    list(quote(.Call("oa_verify_triples", matrix(integer(0), 0, 2), PACKAGE = "oalib")),
         "attempt to create a degenerate matrix"),
    list(quote(.Call("oa_verify_agree", 0:2, PACKAGE = "oalib")), "not a matrix"),
    list(quote(.Call("oa_verify_triples", "A", PACKAGE = "oalib")), "the design should be an integer matrix")
  )
  for (case in cases)
    expect_identical(error_text(eval(case[[1]])), case[[2]], label = deparse(case[[1]]))
  expect_identical(tryCatch(oa_strength(A, -1), error = conditionCall), quote(oa_strength(A, -1)))
})
