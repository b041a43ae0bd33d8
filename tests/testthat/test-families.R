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
