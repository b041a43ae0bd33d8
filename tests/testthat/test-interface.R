test_that("the R functions accept whole numbers and return the entry point's design", {
  expect_identical(oa_bose(3), call1("bose", 3L, 0L, FALSE))
  expect_identical(oa_bose(3, 4), oa_bose(3L, 4L))
  expect_identical(oa_bose(3, ncol = 2), call1("bose", 3L, 2L, FALSE))
  A <- oa_bose(3)
  expect_true(is.matrix(A))
  expect_identical(A[5, ], c(1L, 1L, 2L, 0L))
  expect_identical(A[, 2], rep(0:2, 3))
})

test_that("the R functions refuse arguments that are not single whole numbers", {
  whole <- function(name)
    sprintf("'%s' must be a single whole number between -2147483647 and 2147483647", name)
  flag <- "'randomize' must be TRUE or FALSE"
  cases <- list(
    list(quote(oa_bose(3.5)), whole("q")),
    list(quote(oa_bose(NA)), whole("q")),
    list(quote(oa_bose(NA_real_)), whole("q")),
    list(quote(oa_bose(c(3, 5))), whole("q")),
    list(quote(oa_bose(numeric(0))), whole("q")),
    list(quote(oa_bose(2^31)), whole("q")),
    list(quote(oa_bose(-2^31)), whole("q")),
    list(quote(oa_bose(Inf)), whole("q")),
    list(quote(oa_bose("3")), whole("q")),
    list(quote(oa_bose(TRUE)), whole("q")),
    list(quote(oa_bose(3, ncol = 2.5)), whole("ncol")),
    list(quote(oa_bose(3, randomize = NA)), flag),
    list(quote(oa_bose(3, randomize = "yes")), flag),
    list(quote(oa_bose(3, randomize = c(TRUE, TRUE))), flag),
    list(quote(oa_busht(2.5, 3)), whole("str")),
    list(quote(oa_bosebushl(NA, 3)), whole("lambda")),
    list(quote(oa_addelkempn(NULL, 3)), whole("akn")),
    list(quote(oa_randomize(matrix(0L, 2, 2), 1.5)), whole("q")),
    list(quote(oa_construct(c("bose", "bush"), 3)), "'type' must be a single construction name such as \"bose\""),
    list(quote(oa_construct(NA_character_, 3)), "'type' must be a single construction name such as \"bose\""),
    list(quote(oa_construct("busht", 3)), "'int1' (str) is required for \"busht\""),
    list(quote(oa_construct("bose", 3, int1 = 2)),
         paste("'int1' is used only by \"busht\", \"bosebushl\", \"addelkempn\", \"raohamming\",",
               "\"hadamard\", \"foldover\", \"diffscheme\", \"linear\"")),
    list(quote(oa_construct("hadamard", 2)), "'int1' (N) is required for \"hadamard\""),
    list(quote(oa_raohamming(3.5, 2)), whole("n")),
    list(quote(oa_hadamard(NA)), whole("N")),
    list(quote(oa_foldover(12, ncol = 1.5)), whole("ncol")),
    list(quote(oa_bushext(4, randomize = NA)), flag),
    list(quote(oa_construct("bosebushl", 3, int1 = 2.5)), whole("int1"))
  )
  for (case in cases)
    expect_identical(error_text(eval(case[[1]])), case[[2]], label = deparse(case[[1]]))
})

test_that("errors of the library name the R function the user called", {
  call <- tryCatch(oa_bose(4, 10), error = conditionCall)
  expect_identical(call, quote(oa_bose(4, 10)))
  expect_identical(error_text(oa_bose(4, 10)), "At most 5columns are possible for the design.")
  expect_identical(error_text(oa_construct("foo", 3)), "foo is an Unrecognized orthogonal array algorithm")
})

test_that("oa_construct dispatches every construction name", {
  cases <- list(
    list("bose", 5, 0, NULL, quote(oa_bose(5))),
    list("bush", 3, 0, NULL, quote(oa_bush(3))),
    list("busht", 3, 0, 2, quote(oa_busht(2, 3))),
    list("bosebush", 4, 5, NULL, quote(oa_bosebush(4, 5))),
    list("bosebushl", 3, 0, 3, quote(oa_bosebushl(3, 3))),
    list("addelkemp", 3, 6, NULL, quote(oa_addelkemp(3, 6))),
    list("addelkemp3", 3, 0, NULL, quote(oa_addelkemp3(3))),
    list("addelkempn", 3, 0, 3, quote(oa_addelkempn(3, 3))),
    list("raohamming", 3, 0, 3, quote(oa_raohamming(3, 3))),
    list("hadamard", 2, 5, 12, quote(oa_hadamard(12, 5))),
    list("foldover", 2, 0, 8, quote(oa_foldover(8))),
    list("bushext", 4, 0, NULL, quote(oa_bushext(4)))
  )
  for (case in cases)
    expect_identical(oa_construct(case[[1]], case[[2]], case[[3]], case[[4]]), eval(case[[5]]),
                     label = case[[1]])
  set.seed(9)
  A <- oa_construct("busht", 3, int1 = 2, randomize = TRUE)
  set.seed(9)
  expect_identical(A, oa_busht(2, 3, randomize = TRUE))
})

test_that("oa_randomize accepts whole doubles, defaults q and leaves its input alone", {
  design <- oa_bose(3) + 0
  set.seed(2)
  R <- oa_randomize(design)
  set.seed(2)
  expect_identical(R, relabel_with_runif(oa_bose(3), 3))
  expect_identical(design, oa_bose(3) + 0)
})

test_that("oa_build serves every family of the registry and refuses bad arguments", {
  families <- oa_families()
  expect_identical(names(families), c("name", "int1", "levels", "shape", "description", "admissible"))
  expect_identical(families$name, c("bose", "bush", "busht", "bosebush", "bosebushl", "addelkemp", "addelkemp3",
                                    "addelkempn", "raohamming", "hadamard", "foldover", "bushext", "diffscheme",
                                    "linear", "nordstrom"))
  expect_identical(families$int1[families$name %in% c("busht", "raohamming", "hadamard")], c("str", "n", "N"))
  expect_identical(families$levels[families$name == "hadamard"], 2L)
  expect_true(all(grepl("19[0-9][0-9]", families$description)))
  # The five old names give what the old entry points give.
  for (name in c("bose", "bush", "bosebush", "addelkemp", "addelkemp3"))
    expect_identical(without_warnings(call_build(name, 0L, 4L, 0L, FALSE)), quietly(call1(name, 4L, 0L, FALSE)),
                     label = name)
  for (name in c("bosebushl", "busht", "addelkempn"))
    expect_identical(call_build(name, 2L, 4L, 0L, FALSE), call2(name, 2L, 4L, 0L, FALSE), label = name)
  cases <- list(
    list(quote(call_build("hadamard", 12L, 3L, 0L, FALSE)), "The hadamard design has 2 levels; q = 3 was asked for."),
    list(quote(call_build("foo", 0L, 3L, 0L, FALSE)), "foo is an Unrecognized orthogonal array algorithm"),
    list(quote(call_build("bose", 0L, NA_integer_, 0L, FALSE)),
         "int1, q, ncol, and randomize are not permitted to be NA"),
    list(quote(call_build("bose", 0L, 3L, 0L, NA)), "int1, q, ncol, and randomize are not permitted to be NA"),
    list(quote(call_build("bose", 0L, 3, 0L, FALSE)),
         "name should be a character, int1, q, and ncol integers, and randomize a logical"),
    list(quote(call_build(c("bose", "bush"), 0L, 3L, 0L, FALSE)), "expecting a single value"),
    list(quote(call_build("raohamming", 3L, 3L, 14L, FALSE)), "At most 13columns are possible for the design."),
    list(quote(call_build("raohamming", 31L, 2L, 0L, FALSE)),
         "The design would have q^n = 2^31 rows, more than the largest int (2147483647) can count."),
    list(bquote(oa_hadamard(.(first_missed_hadamard()))),
         paste0("No Hadamard matrix of order N=", first_missed_hadamard(), " is available: Sylvester, Paley I, ",
                "Paley II, Williamson, Goethals-Seidel and their Kronecker products do not reach it.\n")),
    # The new names stay unknown to the old entry points.
    list(quote(call1("bushext", 4L, 0L, FALSE)), "bushext is an Unrecognized orthogonal array algorithm"),
    list(quote(call2("hadamard", 12L, 2L, 0L, FALSE)), "hadamard is an Unrecognized orthogonal array algorithm")
  )
  for (case in cases)
    expect_identical(error_text(eval(case[[1]])), case[[2]], label = deparse(case[[1]]))
  set.seed(3)
  A <- oa_foldover(8, randomize = TRUE)
  set.seed(3)
  expect_identical(A, relabel_with_runif(oa_foldover(8), 2))
})
