# A design for a number of factors at a number of levels: the candidates of
# the selector, fewest runs first, and the first of them built through the
# construction entry points.

oa_choose <- function(factors, levels, strength = 2) {
  candidates <- .Call(oa_candidates, as_whole_number(factors, "factors"),
                      as_whole_number(levels, "levels"),
                      as_whole_number(strength, "strength"))
  as.data.frame(candidates, stringsAsFactors = FALSE)
}

oa_design <- function(factors, levels, strength = 2, randomize = FALSE) {
  factors <- as_whole_number(factors, "factors")
  levels <- as_whole_number(levels, "levels")
  strength <- as_whole_number(strength, "strength")
  randomize <- as_flag(randomize, "randomize")
  chosen <- .Call(oa_candidates, factors, levels, strength)
  construction <- chosen$construction[[1L]]
  int1 <- chosen$int1[[1L]]
  # A request of one column reads as every column: build two, keep the first.
  design <- oa_construct(construction, levels, max(factors, 2L),
                         int1 = if (construction %in% names(type2_parameters)) int1,
                         randomize = randomize)
  if (factors == 1L)
    design <- design[, 1L, drop = FALSE]
  attr(design, "construction") <- construction
  attr(design, "int1") <- int1
  attr(design, "levels") <- levels
  attr(design, "strength") <- strength
  design
}
