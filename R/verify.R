# Verification of any design: its strength by exhaustive counting, its
# generalized word-length pattern and the coincidences of its rows.  Of an
# experiment only its factors count: not its blocks, not the responses added.  The
# design is read by as_oa_codes: integer or numeric codes (0- or 1-based),
# data frames of factors, strings or numbers.

oa_strength <- function(A, q, verbose = FALSE, levels = NULL, threads = 1) {
  A <- design_factors(A)
  verbose <- as_flag(verbose, "verbose")
  threads <- as_whole_number(threads, "threads")
  if (threads < 0L)
    stop("'threads' must be 1 or more, or 0 for one per hardware thread", call. = FALSE)
  if (threads > 1024L)
    stop("'threads' must be at most 1024 (0 for one per hardware thread); had ", threads, call. = FALSE)
  if (!missing(q) && !is.null(levels))
    stop("give 'q' or 'levels', not both", call. = FALSE)
  codes <- as_oa_codes(A, "A", levels = missing(q) && is.null(levels) && is.null(attr(A, "levels")))
  counts <- if (!missing(q)) as_whole_number(q, "q") else design_levels(A, codes, levels)
  if (missing(q) && is.null(levels) && is.null(attr(A, "levels")) && any(codes$codes == .Machine$integer.max))
    stop(sprintf("'A' holds %d, the largest integer, so its levels (largest code + 1) cannot be counted; give 'q' or 'levels'",
                 .Machine$integer.max), call. = FALSE)
  # Equal levels take the symmetric check, with its reports.
  if (length(counts) > 1L && all(counts == counts[[1L]]))
    counts <- counts[[1L]]
  .Call(C_oa_verify_strength, codes$codes, counts, verbose, threads)
}

oa_gwlp <- function(design, levels = NULL) {
  design <- design_factors(design)
  codes <- as_oa_codes(design, "design", levels = is.null(levels) && is.null(attr(design, "levels")))
  counts <- design_levels(design, codes, levels, "design")
  if (length(counts) == 1L)
    counts <- rep(counts, ncol(codes$codes))
  pattern <- .Call(C_oa_verify_gwlp, codes$codes, counts)
  names(pattern) <- paste0("A", seq_along(pattern) - 1L)
  pattern
}

oa_agree <- function(A)
  .Call(C_oa_verify_agree, as_oa_codes(design_factors(A), "A", levels = FALSE)$codes)

oa_triples <- function(A)
  .Call(C_oa_verify_triples, as_oa_codes(design_factors(A), "A", levels = FALSE)$codes)

# The levels of the columns: those given (one for all columns or one per
# column), else the "levels" attribute of a matrix from the builders, else
# the levels as_oa_codes read from the design.
design_levels <- function(A, codes, levels, name = "A") {
  k <- ncol(codes$codes)
  if (is.null(levels) && is.matrix(A))
    levels <- attr(A, "levels", exact = TRUE)
  if (is.null(levels))
    return(codes$levels)
  ok <- is.numeric(levels) && length(levels) %in% c(1L, k) && !anyNA(levels) &&
    all(is.finite(levels)) && all(levels == round(levels)) &&
    all(levels >= 0 & levels <= .Machine$integer.max)
  if (!isTRUE(ok))
    stop(sprintf("'levels' must be whole numbers 0 or more, one for every column of '%s' or one for all",
                 name), call. = FALSE)
  as.integer(levels)
}
