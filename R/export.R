# A design as a CSV file in write.csv's format: a header of names, quoted
# fields, one line per run in run order.

oa_export <- function(design, file, codes = FALSE, run.order = !codes, plan = TRUE, ...) {
  codes <- as_flag(codes, "codes")
  run.order <- as_flag(run.order, "run.order")
  plan <- as_flag(plan, "plan")
  table <- export_table(design, codes)
  if (run.order) {
    order <- attr(design, "run.order", exact = TRUE)
    if (is.null(order))
      order <- data.frame(run.no.in.std.order = seq_len(nrow(table)), run.no = seq_len(nrow(table)),
                          rep = 1L)
    runs <- order[c("run.no", "run.no.in.std.order")]
    if (any(order$rep != 1L))
      runs$rep <- order$rep
    table <- cbind(runs, table)
  }
  utils::write.csv(table, file, row.names = FALSE, ...)
  # The plan file, for oa_import, next to a file named by a string.
  if (plan && is.character(file) && inherits(design, "oa_experiment") &&
      !is.null(attr(design, "plan", exact = TRUE)))
    utils::write.csv(plan_table(design, codes, run.order), plan_file(file), row.names = FALSE)
  invisible(table)
}

# The factors of the design as the columns of a data frame: their labels, or
# their 0-based codes when codes is TRUE; the blocks and the responses of an
# experiment as they are.  Unnamed columns are V1, V2, ...
export_table <- function(design, codes) {
  if (!is.data.frame(design) && !is.matrix(design))
    stop("'design' must be a matrix or a data frame", call. = FALSE)
  factors <- design_factors(design)
  if (codes && !identical(factors, design)) {
    symbols <- as_oa_codes(factors, "design")$codes
    columns <- lapply(names(design), function(name)
      if (name %in% names(factors)) symbols[, name]
      else if (is.factor(design[[name]])) as.character(design[[name]]) else design[[name]])
  } else if (codes) {
    symbols <- as_oa_codes(design, "design")$codes
    columns <- lapply(seq_len(ncol(symbols)), function(j) symbols[, j])
  } else if (is.data.frame(design)) {
    columns <- lapply(design, function(column) if (is.factor(column)) as.character(column) else column)
  } else {
    columns <- lapply(seq_len(ncol(design)), function(j) design[, j])
  }
  names <- if (is.data.frame(design)) names(design) else colnames(design)
  if (is.null(names))
    names <- paste0("V", seq_along(columns))
  structure(columns, names = names, row.names = seq_len(nrow(design)), class = "data.frame")
}
