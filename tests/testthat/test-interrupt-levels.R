# A user interrupt ends the level-list planner's longest call: a child R
# process builds oa_design(levels = c(rep(2, 3000), 4)) (seconds: the
# expansions, the mixed-level count of 4.5 million column pairs), the
# parent sends it SIGINT a second in, and the child's tryCatch
# sees the interrupt and runs its next line.  The time from the signal to
# the child's handler is reported; without the polls the child would still
# be in the call when the parent gives up after 30 s.
test_that("SIGINT ends a long oa_design of a level list and R goes on", {
  skip_on_os("windows")
  dir <- tempfile("interrupt")
  dir.create(dir)
  script <- file.path(dir, "child.R")
  pid_file <- file.path(dir, "pid")
  out <- file.path(dir, "out")
  writeLines(c(
    "library(oalib)",
    sprintf("writeLines(as.character(Sys.getpid()), %s)", deparse(pid_file)),
    "r <- tryCatch({ oa_design(levels = c(rep(2, 3000), 4)); 'finished' }, interrupt = function(e) 'interrupted')",
    "cat('caught', r, format(as.numeric(Sys.time()), digits = 15), '\\n')",
    "cat('R goes on\\n')"), script)
  env <- paste0("R_LIBS=", paste(.libPaths(), collapse = .Platform$path.sep))
  system2(file.path(R.home("bin"), "Rscript"), script, stdout = out, stderr = out, wait = FALSE, env = env)
  for (i in 1:600) if (!file.exists(pid_file)) Sys.sleep(0.05)
  expect_true(file.exists(pid_file))
  Sys.sleep(1) # well inside the call
  sent <- as.numeric(Sys.time())
  tools::pskill(as.integer(readLines(pid_file)), tools::SIGINT)
  for (i in 1:600) {
    if (any(grepl("R goes on", readLines(out)))) break
    Sys.sleep(0.05)
  }
  lines <- readLines(out)
  caught <- grep("^caught", lines, value = TRUE)
  expect_length(caught, 1)
  if (grepl("^caught finished ", caught))
    skip("oa_design(levels = c(rep(2, 3000), 4)) ended within a second")
  expect_match(caught, "^caught interrupted ")
  expect_true(any(grepl("R goes on", lines)))
  latency <- as.numeric(strsplit(caught, " ")[[1]][3]) - sent
  message(sprintf("interrupt latency of oa_design(levels = c(rep(2, 3000), 4)): %.3f s", latency))
})
