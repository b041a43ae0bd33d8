# A design as a CSV file in write.csv's format: a header of names, quoted
# fields, one line per run in run order.

oa_export <- function(design, file, codes = FALSE, run.order = !codes, ...) {
  codes <- as_flag(codes, "codes")
  run.order <- as_flag(run.order, "run.order")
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
  invisible(table)
}

# The factors of the design as the columns of a data frame: their labels, or
# their 0-based codes when codes is TRUE.  Unnamed columns are V1, V2, ...
export_table <- function(design, codes) {
  if (!is.data.frame(design) && !is.matrix(design))
    stop("'design' must be a matrix or a data frame", call. = FALSE)
  if (codes) {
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
