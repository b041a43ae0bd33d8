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

# The number of levels of every factor: a single whole number; below 2 the
# selector refuses it with its own reason.
as_level_count <- function(x) {
  ok <- is.numeric(x) && length(x) == 1L && !is.na(x) &&
    is.finite(x) && x == round(x) && abs(x) <= .Machine$integer.max
  if (!isTRUE(ok))
    stop("'levels' must be a single whole number, at least 2", call. = FALSE)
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
