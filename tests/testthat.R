library(testthat)
library(oalib)

test_check("oalib")
