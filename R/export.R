# A design as a CSV file in write.csv's format: a header of names, quoted
# fields, one line per run in run order.

oa_export <- function(design, file, codes = FALSE, run.order = !codes, plan = TRUE, ...) {
  if (missing(file) || !(inherits(file, "connection") || (is.character(file) && length(file) == 1L && !is.na(file))))
    stop("'file' must be a file name (one string) or a connection", call. = FALSE)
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
  write_csv_file(table, file, ...)
  # The plan file, for oa_import, next to a file named by a string.
  if (plan && is.character(file) && nzchar(file) && inherits(design, "oa_experiment") &&
      !is.null(attr(design, "plan", exact = TRUE)))
    write_csv_file(plan_table(design, codes, run.order), plan_file(file))
  invisible(table)
}

# write.csv of table to file, a failed write an error: a file name is opened
# here, so that a failure to write or to close it (a full disk, /dev/full)
# stops with its reason instead of a warning.  A regular file (or a new one)
# is written beside its place under a temporary name and renamed to it only
# when complete, so that a failed write leaves the old file, or none, behind.
# A connection or "" (the console) is written as write.csv writes it.
write_csv_file <- function(table, file, ...) {
  if (inherits(file, "connection") || identical(file, "")) {
    utils::write.csv(table, file, row.names = FALSE, ...)
    return(invisible())
  }
  args <- list(...)
  encoding <- if (is.null(args$fileEncoding)) "" else args$fileEncoding
  args$fileEncoding <- NULL
  path <- path.expand(file)
  if (dir.exists(path))
    stop(sprintf("cannot write '%s': it is a directory", file), call. = FALSE)
  regular <- !file.exists(path) || regular_file(path)
  target <- if (regular) tempfile(paste0(".", basename(path), "-"), tmpdir = dirname(path)) else path
  failed <- function(reason)
    stop(sprintf("cannot write '%s': %s", file, sub("^(Problem closing|Error writing to) connection: *", "", reason)), call. = FALSE)
  con <- tryCatch(file(target, "w", encoding = encoding, raw = !regular),
                  error = function(e) failed(conditionMessage(e)),
                  warning = function(w) failed(conditionMessage(w)))
  open <- TRUE
  on.exit({
    if (open) close(con)
    if (regular) unlink(target)
  })
  tryCatch(do.call(utils::write.csv, c(list(table, con, row.names = FALSE), args)),
           error = function(e) failed(conditionMessage(e)))
  open <- FALSE
  # The warning of a failed close is taken as it passes, so that the close
  # completes (a handler that exits would leave the connection open).
  problem <- NULL
  tryCatch(withCallingHandlers(close(con), warning = function(w) {
    problem <<- conditionMessage(w)
    invokeRestart("muffleWarning")
  }), error = function(e) problem <<- conditionMessage(e))
  if (!is.null(problem))
    failed(problem)
  if (regular && !file.rename(target, path))
    failed("the file written could not be renamed to it")
  invisible()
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

# Whether path is a regular file, no link: a device such as /dev/null or a
# pipe is written in place, never replaced (file_test's "-f" is true for
# them, as for anything that is no directory).
regular_file <- function(path) {
  if (nzchar(Sys.readlink(path)))
    return(FALSE)
  if (.Platform$OS.type != "unix")
    return(utils::file_test("-f", path))
  system2("test", c("-f", shQuote(path)), stdout = FALSE, stderr = FALSE) == 0L
}
