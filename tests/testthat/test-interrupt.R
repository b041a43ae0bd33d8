# A user interrupt ends a long call and R goes on: a child R process runs
# oa_agree on 200000 x 60 (minutes of work), the parent sends it SIGINT, and
# the child's tryCatch sees the interrupt and runs its next line.  The time
# from the signal to the child's handler is reported.  Without the polls the
# child would still be in the call when the parent gives up after 30 s.
test_that("SIGINT ends a long oa_agree call and R goes on", {
  skip_on_os("windows")
  child <- interrupt_child(c("set.seed(1)", "A <- matrix(sample(0:2, 200000 * 60, TRUE), 200000, 60)"),
                           "oa_agree(A)")
  expect_length(child$caught, 1)
  expect_match(child$caught, "^caught interrupted ")
  expect_true(any(grepl("R goes on", child$lines)))
  message(sprintf("interrupt latency of oa_agree: %.3f s", child$latency))
})
