# One function per construction.  Each checks and converts its arguments and
# calls the native entry point; ncol = 0 (or 1) asks for every column the
# construction can give.

oa_bose <- function(q, ncol = 0, randomize = FALSE)
  .Call(oa_type1, "bose", as_whole_number(q, "q"), as_whole_number(ncol, "ncol"),
        as_flag(randomize, "randomize"))

oa_bush <- function(q, ncol = 0, randomize = FALSE)
  .Call(oa_type1, "bush", as_whole_number(q, "q"), as_whole_number(ncol, "ncol"),
        as_flag(randomize, "randomize"))

oa_busht <- function(str, q, ncol = 0, randomize = FALSE)
  .Call(oa_type2, "busht", as_whole_number(str, "str"), as_whole_number(q, "q"),
        as_whole_number(ncol, "ncol"), as_flag(randomize, "randomize"))

oa_bosebush <- function(q, ncol = 0, randomize = FALSE)
  .Call(oa_type1, "bosebush", as_whole_number(q, "q"), as_whole_number(ncol, "ncol"),
        as_flag(randomize, "randomize"))

oa_bosebushl <- function(lambda, q, ncol = 0, randomize = FALSE)
  .Call(oa_type2, "bosebushl", as_whole_number(lambda, "lambda"), as_whole_number(q, "q"),
        as_whole_number(ncol, "ncol"), as_flag(randomize, "randomize"))

oa_addelkemp <- function(q, ncol = 0, randomize = FALSE)
  .Call(oa_type1, "addelkemp", as_whole_number(q, "q"), as_whole_number(ncol, "ncol"),
        as_flag(randomize, "randomize"))

oa_addelkemp3 <- function(q, ncol = 0, randomize = FALSE)
  .Call(oa_type1, "addelkemp3", as_whole_number(q, "q"), as_whole_number(ncol, "ncol"),
        as_flag(randomize, "randomize"))

oa_addelkempn <- function(akn, q, ncol = 0, randomize = FALSE)
  .Call(oa_type2, "addelkempn", as_whole_number(akn, "akn"), as_whole_number(q, "q"),
        as_whole_number(ncol, "ncol"), as_flag(randomize, "randomize"))

# The constructions that take the extra integer int1, with its meaning.
type2_parameters <- c(bosebushl = "lambda", busht = "str", addelkempn = "akn")

oa_construct <- function(type, q, ncol = 0, int1 = NULL, randomize = FALSE) {
  type <- as_construction_name(type)
  q <- as_whole_number(q, "q")
  ncol <- as_whole_number(ncol, "ncol")
  randomize <- as_flag(randomize, "randomize")
  if (type %in% names(type2_parameters)) {
    if (is.null(int1))
      stop(sprintf("'int1' (%s) is required for \"%s\"",
                   type2_parameters[[type]], type), call. = FALSE)
    return(.Call(oa_type2, type, as_whole_number(int1, "int1"), q, ncol, randomize))
  }
  if (!is.null(int1))
    stop(sprintf("'int1' is used only by %s",
                 paste0("\"", names(type2_parameters), "\"", collapse = ", ")),
         call. = FALSE)
  .Call(oa_type1, type, q, ncol, randomize)
}

oa_randomize <- function(design, q = max(design) + 1L) {
  if (is.double(design) && isTRUE(all(design == round(design))) &&
      isTRUE(all(abs(design) <= .Machine$integer.max)))
    storage.mode(design) <- "integer"
  .Call(oa_randomize_levels, design, as_whole_number(q, "q"))
}
