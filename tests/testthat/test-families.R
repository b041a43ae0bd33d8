# Every family of the registry reaches R by its own function, documented on
# a help page of its own and on the package page, with the extra integer
# named as the registry names it: a family added to the registry alone fails
# here.
test_that("every registry family has an exported oa_<name> with its help page", {
  families <- oa_families()
  expect_gt(nrow(families), 0)
  exports <- getNamespaceExports("oalib")
  package_page <- paste(as.character(tools::Rd_db("oalib")[["oalib-package.Rd"]]), collapse = "")
  for (i in seq_len(nrow(families))) {
    f <- paste0("oa_", families$name[i])
    expect_true(f %in% exports, label = paste(f, "is exported"))
    if (!f %in% exports) next
    expect_length(utils::help(f, package = "oalib"), 1)
    expect_true(grepl(f, package_page, fixed = TRUE), label = paste(f, "on the package help page"))
    arguments <- names(formals(getExportedValue("oalib", f)))
    if (!is.na(families$int1[i]))
      expect_identical(arguments[1], families$int1[i], label = paste(f, "takes", families$int1[i], "first"))
    expect_identical("q" %in% arguments, is.na(families$levels[i]), label = paste(f, "takes q"))
  }
})

test_that("oa_family_size gives the record's runs, columns and field order", {
  size <- function(name, q, int1) .Call("oa_family_size", name, q, int1, PACKAGE = "oalib")
  cases <- list(list("bose", 5L, 0L, c(25, 6, 5)), list("bosebush", 4L, 0L, c(32, 8, 8)),
                list("bosebushl", 3L, 3L, c(27, 9, 9)), list("hadamard", 2L, 12L, c(12, 11, 0)),
                list("diffscheme", 4L, 12L, c(48, 13, 4)), list("busht", 3L, 60L, c(9223372036854775807, 4, 3)))
  for (case in cases)
    expect_equal(unname(size(case[[1]], case[[2]], case[[3]])), case[[4]], label = case[[1]])
  expect_named(size("bose", 3L, 0L), c("runs", "columns", "field"))
  expect_identical(dim(oa_bose(5)), as.integer(size("bose", 5L, 0L)[1:2]))
  expect_error(size("frobnicate", 3L, 0L), "frobnicate is an Unrecognized orthogonal array algorithm")
  expect_error(size("bose", NA_integer_, 0L), "not permitted to be NA")
  expect_error(size("bose", 3, 0L), "integers")
})

test_that("the help page names the first Hadamard order missed", {
  page <- paste(as.character(tools::Rd_db("oalib")[["oa_hadamard.Rd"]]), collapse = "")
  named <- regmatches(page, regexpr("the first missed being [0-9]+", page))
  expect_identical(named, paste("the first missed being", first_missed_hadamard()))
})
