# What the constructions print: R warnings of class "oalib_warning" in the
# R-level functions, console text in the entry points oa_type1 and oa_type2.

# The text an entry point prints, as one string without its surrounding
# blank lines: the message the R-level functions signal.
printed <- function(expr) {
  lines <- utils::capture.output(value <- expr)
  trimws(paste(lines, collapse = "\n"), whitespace = "[\n]")
}

addelkemp_text <- paste(
  "Warning: The Addelman-Kempthorne construction with ncol = 2q+1",
  "has a defect.  While it is still an OA(2q^2,2q+1,q,2),",
  "there exist some pairs of rows that agree in three columns.",
  "The final column in the array is involved in all of these",
  "triple coincidences.", sep = "\n")

bush_text <- function(t, q) paste(
  "Bush's (1952) theorem has a condition t<q where t",
  "is the strength of the array and q is the number of symbols.",
  sprintf("Here we have t = %d and q = %d.  The array may still", t, q),
  "be useful, but a full factorial would have at least as",
  "many columns.", sep = "\n")

test_that("the construction warnings are R warnings with the library's text", {
  cases <- list(
    # call, the entry point printing the same text, the text
    list(quote(oa_addelkemp(3)), quote(call1("addelkemp", 3L, 0L, FALSE)), addelkemp_text),
    list(quote(oa_addelkemp(2, 5, randomize = TRUE)), quote(call1("addelkemp", 2L, 5L, TRUE)), addelkemp_text),
    list(quote(oa_construct("addelkemp", 4)), quote(call1("addelkemp", 4L, 0L, FALSE)), addelkemp_text),
    list(quote(oa_busht(3, 2)), quote(call2("busht", 3L, 2L, 0L, FALSE)), bush_text(3, 2)),
    list(quote(oa_bush(2)), quote(call1("bush", 2L, 0L, FALSE)), bush_text(3, 2)),
    list(quote(oa_construct("busht", 3, int1 = 4)), quote(call2("busht", 4L, 3L, 0L, FALSE)), bush_text(4, 3)),
    # The selector's choices: Addelman-Kempthorne's 2q + 1 = 5 columns at
    # q = 2 and Bush's strength 3 at q = 2.
    list(quote(oa_design(5, 2)), quote(call1("addelkemp", 2L, 0L, FALSE)), addelkemp_text),
    list(quote(oa_design(3, 2, 3, factor.names = c("a", "b", "c"))),
         quote(call2("busht", 3L, 2L, 0L, FALSE)), bush_text(3, 2)))
  for (case in cases) {
    label <- deparse(case[[1]])
    expect_identical(printed(eval(case[[2]])), case[[3]], label = label)
    condition <- tryCatch(eval(case[[1]]), warning = identity)
    expect_s3_class(condition, "oalib_warning")
    expect_identical(conditionMessage(condition), case[[3]], label = label)
    expect_identical(conditionCall(condition), case[[1]], label = label)
    expect_warning(eval(case[[1]]), class = "oalib_warning", label = label)
    # Silenced, nothing reaches the console, and the design is the one the
    # entry point gives.
    expect_identical(utils::capture.output(value <- suppressWarnings(eval(case[[1]]))), character(0),
                     label = label)
    expect_silent(suppressWarnings(eval(case[[1]])))
    expect_true(is.integer(value) || is.data.frame(value), label = label)
  }
  expect_identical(quietly(oa_addelkemp(3)), quietly(call1("addelkemp", 3L, 0L, FALSE)))
})

test_that("the entry points print the warnings and signal none; the routines return them", {
  warned <- FALSE
  withCallingHandlers(utils::capture.output(A <- call1("addelkemp", 3L, 0L, FALSE)),
                      warning = function(w) warned <<- TRUE)
  expect_false(warned)
  expect_identical(names(attributes(A)), "dim")
  expect_output(call2("busht", 3L, 2L, 0L, FALSE), "Bush's (1952) theorem", fixed = TRUE)
  # oa_build and oa_design_build print nothing and hand the text over.
  expect_silent(B <- call_build("addelkemp", 0L, 3L, 0L, FALSE))
  expect_identical(attr(B, "warnings"),
                   paste0("\n", addelkemp_text, "\n"))
  expect_identical(without_warnings(B), A)
  expect_silent(D <- .Call("oa_design_build", 5L, 2L, 2L, FALSE, PACKAGE = "oalib"))
  expect_identical(attr(D, "warnings"), paste0("\n", addelkemp_text, "\n"))
  # Nothing printed, no attribute.
  expect_null(attr(call_build("bose", 0L, 3L, 0L, FALSE), "warnings"))
  expect_no_warning(oa_design(4, 3))
  # After a captured call the console is R's again.
  expect_output(call1("addelkemp", 2L, 0L, FALSE), "triple coincidences")
})

test_that("oa_strength without verbose prints nothing, not even the work warnings", {
  A <- oa_bose(31)
  # 961 rows, 496 column pairs, 961 symbol pairs: more comparisons than the
  # threshold of the work warning.
  expect_output(oa_strength(A, 31, verbose = TRUE), "comparisons will")
  expect_silent(str <- oa_strength(A, 31))
  expect_identical(str, 2L)
  expect_identical(utils::capture.output(str <- oa_strength(A, 31)), character(0))
  expect_output(call1("addelkemp", 2L, 0L, FALSE), "triple coincidences")
})
