# What users hold, as the symbols the checks count: a 0-based integer
# matrix and the number of levels of every column.
#
# Numbers are codes: an integer or numeric matrix holds whole numbers, read
# as 1-based when the smallest value of every column is 1 and as they are
# (0-based) otherwise; a column's levels are its largest code plus one, so
# a code that never occurs still counts and a code outside 0 ... s-1 stays
# visible to the checks.  Everything else is labels: every column of a data
# frame (factor, character, logical or numeric) and every column of a
# character or logical matrix is coded by its levels in order, a factor's
# levels as declared (unused levels counted), other columns' distinct values
# sorted (numbers by value, strings byte-wise, FALSE before TRUE).
# The result is list(codes, levels, labels): labels holds every column's
# level labels (NULL for numeric matrices); levels = FALSE leaves the levels
# of a numeric matrix out (NULL), for the checks that take q instead.

as_oa_codes <- function(x, name = "A", levels = TRUE) {
  if (is.data.frame(x)) {
    if (nrow(x) == 0L || ncol(x) == 0L)
      stop(sprintf("'%s' must have at least one row and one column", name), call. = FALSE)
    return(label_codes(as.list(x), nrow(x), names(x), name))
  }
  if (!is.matrix(x) || length(x) == 0L || !(is.numeric(x) || is.character(x) || is.logical(x)))
    stop(sprintf("'%s' must be a matrix or a data frame with at least one row and one column",
                 name), call. = FALSE)
  if (is.numeric(x))
    return(numeric_codes(x, name, isTRUE(levels)))
  label_codes(lapply(seq_len(ncol(x)), function(j) x[, j]), nrow(x), colnames(x), name)
}

# Integer input costs one pass (its smallest value, NA when it holds NA)
# and is returned as it is when 0-based; the levels, when asked for, one
# more pass over the columns.
numeric_codes <- function(x, name, levels) {
  lowest <- min(x)
  if (is.double(x) && !is.na(lowest)) {
    highest <- max(x)
    if (!is.finite(lowest) || !is.finite(highest) || any(x != trunc(x)) ||
        max(-lowest, highest) > .Machine$integer.max)
      lowest <- NA
  }
  if (is.na(lowest))
    stop(sprintf("'%s' must hold whole numbers between %d and %d and no NA",
                 name, -.Machine$integer.max, .Machine$integer.max), call. = FALSE)
  if (is.double(x))
    x <- matrix(as.integer(x), nrow(x), ncol(x), dimnames = dimnames(x))
  # Every column's smallest value is 1 when the smallest of all is 1 and
  # every column holds a 1.
  if (lowest == 1 && all(colSums(x == 1L) > 0))
    x <- x - 1L
  counts <- if (levels)
    as.integer(pmin(pmax(vapply(seq_len(ncol(x)), function(j) max(x[, j]), integer(1)) + 1, 0),
                    .Machine$integer.max))
  list(codes = x, levels = counts, labels = NULL)
}

# Columns of labels as codes by their levels in order.
label_codes <- function(columns, rows, names, name) {
  k <- length(columns)
  codes <- matrix(0L, rows, k, dimnames = if (!is.null(names)) list(NULL, names))
  levels <- integer(k)
  labels <- vector("list", k)
  for (j in seq_len(k)) {
    column <- columns[[j]]
    if (is.factor(column)) {
      values <- levels(column)
      code <- as.integer(column)
    } else if (is.atomic(column) && is.null(dim(column)) && !is.complex(column)) {
      values <- sort(unique(column), method = "radix")
      code <- match(column, values)
    } else {
      stop(sprintf("column %d of '%s' must be a factor or a vector of numbers, strings or logicals",
                   j, name), call. = FALSE)
    }
    if (anyNA(code))
      stop(sprintf("column %d of '%s' holds NA", j, name), call. = FALSE)
    codes[, j] <- code - 1L
    levels[[j]] <- length(values)
    labels[[j]] <- as.character(values)
  }
  list(codes = codes, levels = levels, labels = labels)
}
