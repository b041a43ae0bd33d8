test_that("oa_type2 checks its arguments in order with the exact texts", {
  ints <- "q, int1, and ncol should be integers"
  types <- "type should be a character and bRandom should be a logical"
  lengths <- "q, ncol, type, and bRandom can only be of length 1"
  single <- "expecting a single value"
  unknown <- function(name) paste0(name, " is an Unrecognized orthogonal array algorithm")
  cases <- list(
    list(list("busht", 2L, 3, 4L, FALSE), ints),
    list(list("busht", 2L, 3L, 4, FALSE), ints),
    list(list("busht", 2, 3L, 4L, FALSE), ints),
    list(list(1L, 2, 3L, 4L, 1L), ints),
    list(list("busht", 2L, 3L, 4L, 1L), types),
    list(list(1L, 2L, 3L, 4L, FALSE), types),
    list(list("busht", 2:3, 3L, 4L, FALSE), lengths),
    list(list("busht", 2L, 3L, 4L, c(FALSE, TRUE)), lengths),
    list(list(c("busht", "bose"), 2L, 3L, 4L, FALSE), lengths),
    list(list(c("busht", "bose"), integer(0), 3L, 4L, FALSE), lengths),
    list(list("busht", integer(0), 3L, 4L, FALSE), single),
    list(list("busht", 2L, integer(0), 4L, FALSE), single),
    list(list("busht", 2L, 3L, integer(0), FALSE), single),
    list(list("busht", 2L, 3L, 4L, logical(0)), single),
    list(list(character(0), 2L, 3L, 4L, FALSE), single),
    list(list(character(0), NA_integer_, 3L, 4L, FALSE), single),  # empty type before NA
    list(list("busht", NA_integer_, 3L, 4L, FALSE), "q, str, and bRandom are not permitted to be NA"),
    list(list("bosebushl", 2L, NA_integer_, 4L, FALSE), "q, lambda, and bRandom are not permitted to be NA"),
    list(list("addelkempn", 2L, 3L, NA_integer_, FALSE), "q, akn, and bRandom are not permitted to be NA"),
    list(list("addelkempn", 2L, 3L, 4L, NA), "q, akn, and bRandom are not permitted to be NA"),
    list(list("bose", NA_integer_, 3L, 4L, FALSE), unknown("bose")),
    list(list(NA_character_, NA_integer_, 3L, 4L, FALSE), unknown("NA")),
    list(list("bose", 2L, 3L, 4L, FALSE), unknown("bose")),
    list(list("%d%%x%s", 2L, 3L, 4L, FALSE), unknown("%d%%x%s")),
    list(list("busht", 1L, 3L, 0L, FALSE), "Bush designs not provided for strength < 2"),
    list(list("busht", 4L, 3L, 3L, FALSE),
         "It doesn't make sense to have an array of strength 4 with only 3columns.\n"),
    list(list("bosebushl", 2L, 3L, 0L, FALSE),
         "The Bose-Bush design requires that lambda and q be powers of the same prime."),
    list(list("bosebushl", 6L, 3L, 0L, FALSE),
         "The Bose-Bush design requires that lambda be a prime raised to a positive integral power."),
    list(list("addelkempn", 2L, 5L, 12L, FALSE), "At most 11columns are possible for the design."),
    list(list("addelkempn", 2L, 1L, 0L, FALSE), "Field with 1 element was requested. \n")
  )
  for (case in cases)
    expect_identical(error_text(do.call(call2, case[[1]])), case[[2]],
                     label = deparse(case[[1]]))
})

test_that("oa_type2 busht of strength 2 over GF(3) is the 9 x 4 Bose array", {
  expect_identical(call2("busht", 2L, 3L, 4L, FALSE), call1("bose", 3L, 4L, FALSE))
})

test_that("oa_type2 serves its three constructions", {
  expect_identical(dim(call2("bosebushl", 3L, 3L, 0L, FALSE)), c(27L, 9L))
  expect_identical(dim(call2("busht", 4L, 5L, 0L, FALSE)), c(625L, 6L))
  expect_identical(dim(call2("addelkempn", 4L, 2L, 0L, FALSE)), c(32L, 29L))
})
