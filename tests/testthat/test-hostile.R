# Careless or hostile input: each case once ended in an abort, a hang, a
# failure reported as success or a message about something else.

test_that("oa_export fails loudly and leaves no half-written file", {
  e <- oa_bose(3)
  bad_file <- "'file' must be a file name (one string) or a connection"
  expect_error(oa_export(e, NA), bad_file, fixed = TRUE)
  expect_error(oa_export(e, NULL), bad_file, fixed = TRUE)
  expect_error(oa_export(e, c("a.csv", "b.csv")), bad_file, fixed = TRUE)
  expect_error(oa_export(e), bad_file, fixed = TRUE)
  dir <- tempfile("export")
  dir.create(dir)
  on.exit(unlink(dir, recursive = TRUE))
  expect_error(oa_export(e, dir), "it is a directory", fixed = TRUE)
  missing_dir <- file.path(dir, "no", "plan.csv")
  expect_error(oa_export(e, missing_dir), "cannot write", fixed = TRUE)
  # A write that fails keeps the old file and leaves nothing beside it.
  file <- file.path(dir, "plan.csv")
  writeLines("old", file)
  expect_error(oa_export(e, file, quote = "x"), "cannot write", fixed = TRUE)
  expect_identical(readLines(file), "old")
  expect_identical(list.files(dir, all.files = TRUE, no.. = TRUE), "plan.csv")
  oa_export(e, file)
  expect_identical(nrow(utils::read.csv(file)), 9L)
  expect_identical(list.files(dir, all.files = TRUE, no.. = TRUE), "plan.csv")
  # A device is written in place, never replaced; a full one is an error.
  skip_on_os("windows")
  expect_error(oa_export(e, "/dev/full"), "cannot write '/dev/full': No space left on device", fixed = TRUE)
  expect_false(utils::file_test("-f", "/dev/full") && file.size("/dev/full") > 0)
  expect_silent(oa_export(e, "/dev/null"))
})

test_that("threads beyond what the system starts are capped or shared", {
  A <- oa_hadamard(256)
  expect_identical(oa_strength(A, 2, threads = 1000), oa_strength(A, 2, threads = 1))
  expect_error(oa_strength(A, 2, threads = 5000), "'threads' must be at most 1024", fixed = TRUE)
})

test_that("NA cells and levels beyond the int range are named", {
  A <- oa_bose(3)
  A[2, 3] <- NA
  expect_error(oa_experiment(A, seed = 1), "'design' holds NA in row 2, column 3", fixed = TRUE)
  expect_error(oa_experiment(as.data.frame(A), seed = 1), "'design' holds NA in row 2, column 3", fixed = TRUE)
  expect_error(oa_randomize(A), "'design' holds NA in row 2, column 3", fixed = TRUE)
  expect_error(oa_strength(matrix(c(.Machine$integer.max, 0L), 2, 2)),
               "'A' holds 2147483647, the largest integer, so its levels (largest code + 1) cannot be counted",
               fixed = TRUE)
  expect_identical(oa_strength(matrix(c(.Machine$integer.max, 0L), 2, 2), q = 2), -1L)
})

test_that("a scan beyond the address space is refused, not a bare std::bad_alloc", {
  skip_on_os("windows")
  # A child R under a 2 GB address-space limit: the design of 1030301 x 102
  # fits, the agreement scan beside it does not.
  script <- tempfile(fileext = ".R")
  on.exit(unlink(script))
  writeLines(c(sprintf(".libPaths(%s)", paste(deparse(.libPaths()), collapse = "")), "library(oalib)",
               "A <- oa_busht(3, 101)",
               "cat(tryCatch(oa_agree(A), error = function(e) conditionMessage(e)))"), script)
  out <- system2("bash", c("-c", shQuote(sprintf("ulimit -v 2000000 && '%s' --vanilla -s -f '%s'",
                                                 file.path(R.home("bin"), "R"), script))),
                 stdout = TRUE, stderr = TRUE)
  expect_match(paste(out, collapse = "\n"),
               "^The agreement scan needs [0-9]+ bytes of memory, more than the [0-9]+ bytes available\\.$")
})

test_that("replicates beyond the memory are refused before the first is drawn", {
  # 18 runs x 5e7 replicates: 9e8 rows, far beyond any machine's memory.
  expect_error(suppressWarnings(oa_design(7, 3, replications = 5e7)),
               "^The experiment needs [0-9]+ bytes of memory, more than the [0-9]+ bytes available\\.$")
  expect_error(oa_experiment(matrix(0:1, 2, 1), replications = 2e9), "R's integer row limit")
})

test_that("a level-list design keeps the work warnings of its own check to itself", {
  expect_warning(d <- oa_design(levels = rep(2, 300), randomize = FALSE, aberration = "none"), NA)
  expect_identical(ncol(d), 300L)
})
