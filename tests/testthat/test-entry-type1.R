bose3 <- matrix_rows(list(c(0, 0, 0, 0), c(0, 1, 1, 1), c(0, 2, 2, 2),
                          c(1, 0, 1, 2), c(1, 1, 2, 0), c(1, 2, 0, 1),
                          c(2, 0, 2, 1), c(2, 1, 0, 2), c(2, 2, 1, 0)))

test_that("oa_type1 returns the Bose design as a column-major integer matrix", {
  A <- call1("bose", 3L, 4L, FALSE)
  expect_identical(A, bose3)
  expect_identical(attributes(A), list(dim = c(9L, 4L)))
  expect_identical(as.vector(A)[1:9], c(0L, 0L, 0L, 1L, 1L, 1L, 2L, 2L, 2L))
  for (ncol in c(0L, 1L, -3L))
    expect_identical(call1("bose", 3L, ncol, FALSE), bose3)
  expect_identical(call1("bose", 3L, 2L, FALSE), bose3[, 1:2])
})

test_that("oa_type1 checks its arguments in order with the exact texts", {
  ints <- "q, ncol, and n should be integers"
  types <- "type should be a character and bRandom should be a logical"
  lengths <- "q, ncol, and bRandom can only be of length 1"
  single <- "expecting a single value"
  na <- "q, ncol, and bRandom are not permitted to be NA"
  unknown <- function(name) paste0(name, " is an Unrecognized orthogonal array algorithm")
  cases <- list(
    list(list("bose", 3, 4L, FALSE), ints),
    list(list("bose", 3L, 4, FALSE), ints),
    list(list(1, 3, 4L, 1L), ints),                      # storage of q first
    list(list("bose", 3L, 4L, 1L), types),
    list(list(1L, 3L, 4L, FALSE), types),
    list(list(1L, c(3L, 5L), 4L, FALSE), types),         # before the lengths
    list(list("bose", c(3L, 5L), 4L, FALSE), lengths),
    list(list("bose", 3L, 1:2, FALSE), lengths),
    list(list("bose", 3L, 4L, c(TRUE, FALSE)), lengths),
    list(list(c("bose", "bush"), c(3L, 5L), 4L, FALSE), lengths),
    list(list(c("bose", "bush"), 3L, 4L, FALSE), single),  # type not in the length test
    list(list(character(0), 3L, 4L, FALSE), single),
    list(list("bose", integer(0), 4L, FALSE), single),
    list(list("bose", 3L, integer(0), FALSE), single),
    list(list("bose", 3L, 4L, logical(0)), single),
    list(list("bose", NA_integer_, integer(0), FALSE), single),  # reads before NA
    list(list(c("a", "b"), NA_integer_, 4L, FALSE), single),
    list(list("bose", NA_integer_, 4L, FALSE), na),
    list(list("bose", 3L, NA_integer_, FALSE), na),
    list(list("bose", 3L, 4L, NA), na),
    list(list("nonsense", NA_integer_, 4L, FALSE), na),  # NA before the name
    list(list("Bose", 3L, 4L, FALSE), unknown("Bose")),
    list(list("bose ", 3L, 4L, FALSE), unknown("bose ")),
    list(list("busht", 3L, 4L, FALSE), unknown("busht")),
    list(list("100% %s%d%n %%", 3L, 4L, FALSE), unknown("100% %s%d%n %%")),
    list(list(NA_character_, 3L, 4L, FALSE), "NA is an Unrecognized orthogonal array algorithm"),
    list(list("bose", 4L, 10L, FALSE), "At most 5columns are possible for the design."),
    list(list("bose", 4L, 10L, TRUE), "At most 5columns are possible for the design."),
    list(list("bose", 6L, 0L, FALSE), "q=6 is not a prime power.\n"),
    list(list("bose", 1L, 0L, FALSE), "Field with 1 element was requested. \n"),
    list(list("bose", -2L, 0L, FALSE), "Field must have positive number of elements.\n"),
    list(list("bosebush", 3L, 0L, FALSE),
         "This implementation of Bose-Bush only works for a number of levels equal to a power of 2"),
    list(list("addelkemp3", 3L, 26L, FALSE), "At most 25columns are possible for the design.")
  )
  for (case in cases)
    expect_identical(error_text(do.call(call1, case[[1]])), case[[2]],
                     label = deparse(case[[1]]))
})

test_that("a very long name is reported, cut to R's message length", {
  text <- error_text(call1(strrep("x", 20000), 3L, 4L, FALSE))
  expect_true(startsWith(text, strrep("x", 500)))
  expect_lte(nchar(text, type = "bytes"), 8192)
})

test_that("warnings of the constructions reach R's console", {
  expect_identical(
    capture.output(A <- call1("bush", 2L, 0L, FALSE)),
    c("Bush's (1952) theorem has a condition t<q where t",
      "is the strength of the array and q is the number of symbols.",
      "Here we have t = 3 and q = 2.  The array may still",
      "be useful, but a full factorial would have at least as",
      "many columns."))
  expect_identical(dim(A), c(8L, 3L))
  expect_output(call1("addelkemp", 3L, 0L, FALSE),
                "Warning: The Addelman-Kempthorne construction with ncol = 2q\\+1")
  expect_silent(call1("bose", 3L, 0L, FALSE))
  expect_silent(call1("addelkemp", 3L, 6L, FALSE))
})

test_that("an R allocation failure in the conversion becomes R's own error", {
  # R accepts no vector-heap limit below its current trigger; the 64 MB design
  # below must not fit under the limit.
  skip_if_not(exists("mem.maxVSize", mode = "function"), "R older than 4.2")
  invisible(gc())
  limit <- ceiling(gc()["Vcells", 4]) + 1
  skip_if(limit > 65, "the vector heap has grown past the size of the test design")
  expect_identical(mem.maxVSize(limit), limit)
  text <- error_text(call1("bose", 256L, 0L, FALSE))
  mem.maxVSize(Inf)
  expect_match(text, "vector memory")
  expect_identical(dim(call1("bose", 256L, 0L, FALSE)), c(65536L, 257L))
})
