# A user interrupt ends the level-list planner's longest call: a child R
# process builds oa_design(levels = c(rep(2, 3000), 4)) (seconds: the
# expansions, the mixed-level count of 4.5 million column pairs), the
# parent sends it SIGINT a second in, and the child's tryCatch
# sees the interrupt and runs its next line.  The time from the signal to
# the child's handler is reported; without the polls the child would still
# be in the call when the parent gives up after 30 s.
test_that("SIGINT ends a long oa_design of a level list and R goes on", {
  skip_on_os("windows")
  child <- interrupt_child(character(0), "{ oa_design(levels = c(rep(2, 3000), 4)); 'finished' }")
  expect_length(child$caught, 1)
  if (grepl("^caught finished ", child$caught))
    skip("oa_design(levels = c(rep(2, 3000), 4)) ended within a second")
  expect_match(child$caught, "^caught interrupted ")
  expect_true(any(grepl("R goes on", child$lines)))
  message(sprintf("interrupt latency of oa_design(levels = c(rep(2, 3000), 4)): %.3f s", child$latency))
})
