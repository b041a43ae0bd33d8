# Designs from designs: the foldover (the mirror image of every run added as
# a block of its own) and the crossing of an inner and an outer array.

oa_fold <- function(design, columns = NULL, randomize = NULL, seed = NULL) {
  experiment <- inherits(design, "oa_experiment") && !is.null(attr(design, "plan", exact = TRUE))
  part <- design_codes(design)
  k <- length(part$names)
  columns <- fold_columns(columns, part$names)
  mirror <- part$codes
  mirror[, columns] <- rep(part$levels[columns] - 1L, each = nrow(mirror)) - mirror[, columns]
  N <- nrow(part$codes)
  codes <- rbind(part$codes, mirror)
  old_blocks <- if (experiment && is_blocked(design)) as.integer(design$Blocks)
                else attr(design, "blocks", exact = TRUE)
  b <- if (is.null(old_blocks)) 1L else max(old_blocks)
  blocks <- c(old_blocks %||% rep(1L, N), (old_blocks %||% rep(1L, N)) + b)
  strength <- oa_strength(codes, levels = part$levels)
  folded <- if (length(columns) == k) "every factor" else paste(part$names[columns], collapse = ", ")
  if (!experiment) {
    result <- codes
    attr(result, "levels") <- if (all(part$levels == part$levels[[1L]])) part$levels[[1L]] else part$levels
    attr(result, "strength") <- strength
    attr(result, "blocks") <- blocks
    return(result)
  }
  plan <- attr(design, "plan", exact = TRUE)
  randomize <- if (is.null(randomize)) isTRUE(plan$randomized) else as_flag(randomize, "randomize")
  if (!is.null(seed))
    seed <- as_whole_number(seed, "seed")
  # The runs so far keep their order; the mirror images follow, block by
  # block, in an order of their own.
  second <- with_seed(seed, block_order(N, old_blocks, randomize))
  std <- c(seq_len(N), N + second)
  result <- unclass_experiment(design)[c(seq_len(N), second), , drop = FALSE]
  for (j in seq_len(k)) {
    f <- design[[part$names[[j]]]]
    result[[part$names[[j]]]] <- with_contrasts(factor(levels(f)[codes[std, j] + 1L], levels = levels(f)))
  }
  for (name in response_names(design))
    result[[name]][N + seq_len(N)] <- NA
  result$Blocks <- with_contrasts(factor(blocks[std], levels = seq_len(2L * b)))
  result <- result[c(setdiff(names(result), response_names(design)), response_names(design))]
  row.names(result) <- NULL
  plan$runs <- 2L * N
  plan$replications <- 1L
  plan$strength <- strength
  plan$array <- base_array_name(2L * N, part$levels, strength)
  plan$methods <- c(plan$methods, sprintf("folded over (%s): the mirror image of the %d runs as block%s %s",
                                          folded, N, if (b > 1L) "s" else "",
                                          paste(b + seq_len(b), collapse = ", ")))
  plan$randomized <- isTRUE(plan$randomized) || randomize
  plan$blocks <- list(blocks = 2L * b,
                      fold = sprintf("%d: %s, then the mirror image of %s", 2L * b,
                                     if (b > 1L) sprintf("the %d blocks of the design", b) else "the design",
                                     if (b > 1L) "each" else "it"))
  structure(result, class = c("oa_experiment", "data.frame"),
            run.order = data.frame(run.no.in.std.order = std, run.no = seq_along(std), rep = 1L),
            plan = plan)
}

fold_columns <- function(columns, names) {
  if (is.null(columns))
    return(seq_along(names))
  index <- if (is.character(columns)) match(columns, names)
           else if (is.numeric(columns) && all(columns == round(columns))) as.integer(columns)
           else NA_integer_
  if (!length(index) || anyNA(index) || any(index < 1L | index > length(names)) || anyDuplicated(index))
    stop("'columns' must name factors of the design, or give their numbers, each once", call. = FALSE)
  index
}

oa_cross <- function(inner, outer) {
  a <- design_codes(inner)
  b <- design_codes(outer)
  frames <- is.data.frame(inner) && is.data.frame(outer)
  if (frames && length(intersect(a$names, b$names)))
    stop(sprintf("the inner and the outer design both have the factor%s %s",
                 if (length(intersect(a$names, b$names)) > 1L) "s" else "",
                 paste0("'", intersect(a$names, b$names), "'", collapse = ", ")), call. = FALSE)
  n1 <- nrow(a$codes)
  n2 <- nrow(b$codes)
  if (as.double(n1) * n2 > .Machine$integer.max)
    stop("the crossed design would exceed R's integer row limit", call. = FALSE)
  i <- rep(seq_len(n1), each = n2)
  j <- rep(seq_len(n2), times = n1)
  codes <- cbind(a$codes[i, , drop = FALSE], b$codes[j, , drop = FALSE])
  levels <- c(a$levels, b$levels)
  strength <- min(cross_strength(inner, a), cross_strength(outer, b))
  if (!frames) {
    attr(codes, "levels") <- if (all(levels == levels[[1L]])) levels[[1L]] else levels
    attr(codes, "strength") <- strength
    return(codes)
  }
  fi <- design_factors(inner)
  fo <- design_factors(outer)
  result <- c(lapply(fi, function(f) f[i]), lapply(fo, function(f) f[j]))
  plan <- list(construction = NA_character_, int1 = NA_integer_, runs = n1 * n2,
               factors = length(levels), levels = levels, strength = strength,
               array = base_array_name(n1 * n2, levels, strength),
               base = sprintf("%s crossed with %s", base_array_name(n1, a$levels, cross_strength(inner, a)),
                              base_array_name(n2, b$levels, cross_strength(outer, b))),
               methods = sprintf("every run of the inner design (%s) with every run of the outer (%s), in their run orders",
                                 paste(a$names, collapse = ", "), paste(b$names, collapse = ", ")),
               relabelled = FALSE, randomized = FALSE, seed = NULL, replications = 1L,
               factor.names = c(a$names, b$names))
  structure(result, names = c(a$names, b$names), row.names = seq_len(n1 * n2),
            class = c("oa_experiment", "data.frame"),
            run.order = data.frame(run.no.in.std.order = seq_len(n1 * n2), run.no = seq_len(n1 * n2),
                                   rep = 1L),
            plan = plan)
}

# The strength of a design: its plan's, else counted.
cross_strength <- function(design, part) {
  plan <- attr(design, "plan", exact = TRUE)
  strength <- plan$strength %||% attr(design, "strength", exact = TRUE)
  if (is.null(strength) || is.na(strength)) oa_strength(part$codes, levels = part$levels)
  else as.integer(strength)
}
