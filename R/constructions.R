# One function per construction of the registry.  Each checks and converts
# its arguments and calls the registered routine oa_build; ncol = 0 (or 1)
# asks for every column the construction can give.

oa_bose <- function(q, ncol = 0, randomize = FALSE)
  build_family("bose", 0L, as_whole_number(q, "q"),
               as_whole_number(ncol, "ncol"), as_flag(randomize, "randomize"))

oa_bush <- function(q, ncol = 0, randomize = FALSE)
  build_family("bush", 0L, as_whole_number(q, "q"),
               as_whole_number(ncol, "ncol"), as_flag(randomize, "randomize"))

oa_busht <- function(str, q, ncol = 0, randomize = FALSE)
  build_family("busht", as_whole_number(str, "str"), as_whole_number(q, "q"),
               as_whole_number(ncol, "ncol"), as_flag(randomize, "randomize"))

oa_bosebush <- function(q, ncol = 0, randomize = FALSE)
  build_family("bosebush", 0L, as_whole_number(q, "q"),
               as_whole_number(ncol, "ncol"), as_flag(randomize, "randomize"))

oa_bosebushl <- function(lambda, q, ncol = 0, randomize = FALSE)
  build_family("bosebushl", as_whole_number(lambda, "lambda"), as_whole_number(q, "q"),
               as_whole_number(ncol, "ncol"), as_flag(randomize, "randomize"))

oa_addelkemp <- function(q, ncol = 0, randomize = FALSE)
  build_family("addelkemp", 0L, as_whole_number(q, "q"),
               as_whole_number(ncol, "ncol"), as_flag(randomize, "randomize"))

oa_addelkemp3 <- function(q, ncol = 0, randomize = FALSE)
  build_family("addelkemp3", 0L, as_whole_number(q, "q"),
               as_whole_number(ncol, "ncol"), as_flag(randomize, "randomize"))

oa_addelkempn <- function(akn, q, ncol = 0, randomize = FALSE)
  build_family("addelkempn", as_whole_number(akn, "akn"), as_whole_number(q, "q"),
               as_whole_number(ncol, "ncol"), as_flag(randomize, "randomize"))

oa_raohamming <- function(n, q, ncol = 0, randomize = FALSE)
  build_family("raohamming", as_whole_number(n, "n"), as_whole_number(q, "q"),
               as_whole_number(ncol, "ncol"), as_flag(randomize, "randomize"))

oa_hadamard <- function(N, ncol = 0, randomize = FALSE)
  build_family("hadamard", as_whole_number(N, "N"), 2L, as_whole_number(ncol, "ncol"),
               as_flag(randomize, "randomize"))

oa_foldover <- function(N, ncol = 0, randomize = FALSE)
  build_family("foldover", as_whole_number(N, "N"), 2L, as_whole_number(ncol, "ncol"),
               as_flag(randomize, "randomize"))

oa_bushext <- function(q, ncol = 0, randomize = FALSE)
  build_family("bushext", 0L, as_whole_number(q, "q"),
               as_whole_number(ncol, "ncol"), as_flag(randomize, "randomize"))

oa_diffscheme <- function(r, q, ncol = 0, randomize = FALSE)
  build_family("diffscheme", as_whole_number(r, "r"), as_whole_number(q, "q"),
               as_whole_number(ncol, "ncol"), as_flag(randomize, "randomize"))

# Linear arrays: tm = 100 t + m, strength t in q^m runs.
oa_linear <- function(tm, q, ncol = 0, randomize = FALSE)
  build_family("linear", as_whole_number(tm, "tm"), as_whole_number(q, "q"),
               as_whole_number(ncol, "ncol"), as_flag(randomize, "randomize"))

oa_linear_generators <- function(tm, q, ncol = 0)
  .Call(C_oa_linear_generators, as_whole_number(tm, "tm"), as_whole_number(q, "q"), as_whole_number(ncol, "ncol"))

oa_nordstrom <- function(ncol = 0, randomize = FALSE)
  build_family("nordstrom", 0L, 2L, as_whole_number(ncol, "ncol"), as_flag(randomize, "randomize"))

oa_mols <- function(q, ncol = 0, randomize = FALSE)
  build_family("mols", 0L, as_whole_number(q, "q"),
               as_whole_number(ncol, "ncol"), as_flag(randomize, "randomize"))

# The registry of constructions: name, the meaning of int1 (NA for none), the
# fixed levels (NA when q is a parameter), shape, description and the
# admissible parameters.
oa_families <- function()
  as.data.frame(.Call(C_oa_families_table), stringsAsFactors = FALSE)

oa_construct <- function(type, q, ncol = 0, int1 = NULL, randomize = FALSE) {
  type <- as_construction_name(type)
  q <- as_whole_number(q, "q")
  ncol <- as_whole_number(ncol, "ncol")
  randomize <- as_flag(randomize, "randomize")
  families <- .Call(C_oa_families_table)
  meaning <- families$int1[match(type, families$name)]
  if (!is.na(meaning)) {
    if (is.null(int1))
      stop(sprintf("'int1' (%s) is required for \"%s\"", meaning, type), call. = FALSE)
    int1 <- as_whole_number(int1, "int1")
  } else if (!is.null(int1)) {
    stop(sprintf("'int1' is used only by %s",
                 paste0("\"", families$name[!is.na(families$int1)], "\"", collapse = ", ")),
         call. = FALSE)
  } else
    int1 <- 0L
  build_family(type, int1, q, ncol, randomize)
}

oa_randomize <- function(design, q = max(design) + 1L) {
  if (!is.matrix(design) || !is.numeric(design))
    stop("'design' must be a numeric matrix", call. = FALSE)
  if (missing(q))
    refuse_na(design, "design")
  q <- as_whole_number(q, "q")
  if (q < 0L)
    stop("'q', the number of symbols, must not be negative; had ", q, call. = FALSE)
  if (is.double(design) && isTRUE(all(design == round(design))) &&
      isTRUE(all(abs(design) <= .Machine$integer.max)))
    storage.mode(design) <- "integer"
  .Call(C_oa_randomize_levels, design, q)
}

# The design of the family name from oa_build.  What the construction prints
# comes back from the routine and is signalled as an R warning; the warning
# and the routine's errors name call, the function the user called.  The
# arguments are evaluated first, so that their own errors stay as they are.
build_family <- function(name, int1, q, ncol, randomize, call = sys.call(-1L)) {
  force(call)
  force(int1); force(q); force(ncol); force(randomize)
  A <- in_call(.Call(C_oa_build, name, int1, q, ncol, randomize), call)
  library_warnings(A, call)
}
