# Argument checks of the R-level functions.  They turn R-friendly values into
# the exact storage types the entry points require.

# A single whole number within R's integer range, as an integer.
as_whole_number <- function(x, name) {
  ok <- is.numeric(x) && length(x) == 1L && !is.na(x) &&
    is.finite(x) && x == round(x) && abs(x) <= .Machine$integer.max
  if (!isTRUE(ok))
    stop(sprintf("'%s' must be a single whole number between %d and %d",
                 name, -.Machine$integer.max, .Machine$integer.max),
         call. = FALSE)
  as.integer(x)
}

as_flag <- function(x, name) {
  if (!is.logical(x) || length(x) != 1L || is.na(x))
    stop(sprintf("'%s' must be TRUE or FALSE", name), call. = FALSE)
  x
}

as_construction_name <- function(type) {
  if (!is.character(type) || length(type) != 1L || is.na(type))
    stop("'type' must be a single construction name such as \"bose\"",
         call. = FALSE)
  type
}

# A numeric matrix of whole numbers within R's integer range, with at least
# one row and one column and no NA, as an integer matrix.
as_design <- function(A) {
  if (!is.matrix(A) || !is.numeric(A) || length(A) == 0L)
    stop("'A' must be a numeric matrix with at least one row and one column",
         call. = FALSE)
  if (anyNA(A) || !all(A == round(A)) || any(abs(A) > .Machine$integer.max))
    stop(sprintf("'A' must hold whole numbers between %d and %d and no NA",
                 -.Machine$integer.max, .Machine$integer.max),
         call. = FALSE)
  storage.mode(A) <- "integer"
  A
}

# The warnings a construction printed, held back by the routine as the
# attribute "warnings" of its result, signalled as one R warning of class
# "oalib_warning" with the library's text (its surrounding blank lines
# trimmed) and the call of the function that called this one (or call).
# Returns the result without the attribute.
library_warnings <- function(A, call = sys.call(-1L)) {
  text <- attr(A, "warnings", exact = TRUE)
  if (is.null(text))
    return(A)
  attr(A, "warnings") <- NULL
  warning(structure(class = c("oalib_warning", "warning", "condition"),
                    list(message = trimws(text, whitespace = "[\n]"), call = call)))
  A
}

# The value of expr, a routine's call; its R error is raised again as the
# error of call, the function the user called.
in_call <- function(expr, call)
  tryCatch(expr, error = function(e) stop(simpleError(conditionMessage(e), call)))

# Stops when the matrix or data frame x (named name) holds NA, naming the
# first cell in column order.
refuse_na <- function(x, name) {
  if (!(is.matrix(x) || is.data.frame(x)) || !anyNA(x))
    return(invisible())
  cell <- which(is.na(as.matrix(x)), arr.ind = TRUE)[1L, ]
  stop(sprintf("'%s' holds NA in row %d, column %d", name, cell[[1L]], cell[[2L]]), call. = FALSE)
}
