# The R tests of the entry points (every success and error path), run by
# `make r-valgrind` under valgrind against the installed package.
library(testthat)
here <- file.path("tests", "testthat")
for (file in c("test-entry-type1.R", "test-entry-type2.R", "test-randomize.R", "test-select.R", "test-verify.R"))
  test_file(file.path(here, file), package = "oalib", load_package = "installed",
            reporter = "summary", stop_on_failure = TRUE)
