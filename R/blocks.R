# Blocks of a design.  A regular fraction over GF(q) is split into b = q^m
# blocks by m block generators: linear functions of the base factors whose
# span holds no main effect and as few two-factor-interaction components
# as a depth-first search over the generators finds (exhaustive unless it
# takes more than 20000 steps, the best found by then otherwise).  Any other design
# takes its blocks from spare columns of an array built with the factors by
# the level-list selector, so that every block holds every level of every
# factor equally often.

# The builder of a blocked design: the design of build (unrelabelled),
# blocked by generators when it is a regular fraction, else rebuilt as the
# levels with one more column of b levels for the blocks; relabelled last.
blocked_build <- function(build, blocks, levels, strength, call) {
  force(build); force(blocks); force(levels); force(strength); force(call)
  function(relabel) {
    design <- build(FALSE)
    blocked <- regular_blocks(design, blocks)
    if (is.null(blocked)) {
      lists <- block_lists(levels, blocks, strength)
      blocked <- regular_alternative(levels, strength, blocks, lists$runs, call) %||%
        array_blocks(levels, lists$chosen, blocks, strength, call)
    }
    if (relabel) relabel_columns(blocked) else blocked
  }
}

block_count <- function(blocks) {
  blocks <- as_whole_number(blocks, "blocks")
  if (blocks < 1L)
    stop("'blocks' must be at least 1", call. = FALSE)
  blocks
}

# The design with the attribute "blocks" (the block 1 ... b of every row)
# and the block plan in its "plan" attribute; NULL when the design is not a
# regular fraction, b is no power of its q, or no generators keep the main
# effects clear of the blocks.
regular_blocks <- function(design, b) {
  levels <- column_levels(design)
  codes <- unname(unclass(design)[, , drop = FALSE])
  attributes(codes) <- list(dim = dim(design))
  regular <- regular_structure(codes, levels)
  if (is.null(regular))
    return(NULL)
  q <- regular$q
  r <- regular$r
  m <- round(log(b, q))
  if (q^m != b || m < 1L || m > r || q^r > 4096)
    return(NULL)
  k <- regular$k
  letters <- factor_letters(seq_len(k))
  effects <- low_order_effects(regular, letters)
  # Every normalized nonzero vector of GF(q)^r by its key: forbidden when a
  # main effect lies on it, its cost the interaction components that do.
  keys <- 0:(q^r - 1)
  forbidden <- logical(q^r)
  forbidden[effects$key[seq_len(k)] + 1L] <- TRUE
  forbidden[[1L]] <- TRUE
  interactions <- effects$key[-seq_len(k)]
  cost <- tabulate(interactions + 1L, q^r)
  vectors <- t(as.matrix(expand.grid(rep(list(0:(q - 1L)), r))))
  dimnames(vectors) <- NULL
  F <- regular$field
  normal <- vector_keys(normalize_columns(vectors, F), q) == keys
  candidates <- which(normal & !forbidden)
  best <- list(cost = Inf, generators = NULL)
  nodes <- 0L
  search <- function(start, chosen, span, total) {
    if (length(chosen) == m) {
      best <<- list(cost = total, generators = chosen, span = span)
      return(invisible())
    }
    for (i in seq_len(length(candidates) - start + 1L) + start - 1L) {
      if (best$cost == 0 || nodes >= 20000L) return(invisible())
      nodes <<- nodes + 1L
      beta <- vectors[, candidates[[i]]]
      added <- do.call(cbind, lapply(seq_len(q - 1L), function(c) gf_add(F, span, gf_mul(F, c, beta))))
      new <- unique(vector_keys(normalize_columns(added, F), q))
      if (any(forbidden[new + 1L])) next
      extra <- total + sum(cost[new + 1L])
      if (extra >= best$cost) next
      search(i + 1L, c(chosen, candidates[[i]]), cbind(span, added), extra)
    }
  }
  search(1L, integer(0), matrix(0L, r, 1L), 0)
  if (is.null(best$generators))
    return(NULL)
  beta <- vectors[, best$generators, drop = FALSE]
  digits <- gf_matmul(F, regular$coordinates, beta)
  attr(design, "blocks") <- as.integer(1 + digits %*% q^(seq_len(m) - 1L))
  span <- unique(vector_keys(normalize_columns(best$span, F), q))
  confounded <- effects$name[-seq_len(k)][interactions %in% span]
  generators <- apply(beta, 2L, function(x) {
    v <- integer(k); v[regular$base] <- x; effect_name(v, letters)
  })
  plan <- attr(design, "plan", exact = TRUE) %||% list()
  plan$blocks <- list(blocks = as.integer(b), generators = generators,
                      confounded = confounded)
  attr(design, "plan") <- plan
  design
}

# The level lists with spare columns for the blocks, for the level-list
# selector: m more columns of q levels when every factor has q levels,
# b = q^m and m < t (every block, a combination of the m columns, then holds
# every level of every factor equally often by strength m + 1), or one more
# column of b levels; the one that needs fewer runs, with its runs.
block_lists <- function(levels, b, strength) {
  q <- levels[[1L]]
  m <- round(log(b, q))
  lists <- list(c(levels, b))
  if (all(levels == q) && q^m == b && m >= 2L && m < strength)
    lists <- c(lists, list(c(levels, rep(q, m))))
  runs <- vapply(lists, function(l)
    tryCatch(as.double(.Call(C_oa_levels_plan, l, strength)$runs), error = function(e) Inf), double(1))
  list(chosen = lists[[which.min(runs)]], runs = min(runs))
}

# A regular fraction of at most max_runs runs that block generators
# split into b blocks: the first columns of the Rao-Hamming array
# OA(q^n, (q^n - 1)/(q - 1), q, 2) for strength 2, of the foldover of
# Sylvester's Hadamard matrix of order 2^j for two levels and strength 3;
# NULL when none is found.
regular_alternative <- function(levels, strength, b, max_runs, call) {
  k <- length(levels)
  q <- levels[[1L]]
  if (!all(levels == q) || !is_prime(q) || strength > 3L || (strength == 3L && q != 2L))
    return(NULL)
  for (n in 2:30) {
    runs <- if (strength <= 2L) q^n else 2^(n + 1)
    if (runs > max_runs || runs > 4096) break
    columns <- if (strength <= 2L) (q^n - 1) / (q - 1) else 2^n
    if (columns < k) next
    name <- if (strength <= 2L) "raohamming" else "foldover"
    int1 <- as.integer(if (strength <= 2L) n else 2^n)
    A <- tryCatch(.Call(C_oa_build, name, int1, q, as.integer(k), FALSE), error = function(e) NULL)
    if (is.null(A) || ncol(A) != k) next
    attr(A, "warnings") <- NULL
    attr(A, "construction") <- name
    attr(A, "int1") <- int1
    attr(A, "levels") <- q
    attr(A, "strength") <- as.integer(strength)
    blocked <- regular_blocks(A, b)
    if (!is.null(blocked))
      return(blocked)
  }
  NULL
}

# The design for the levels with the spare columns of the list chosen by
# block_lists, those columns as the blocks.
array_blocks <- function(levels, chosen, b, strength, call) {
  k <- length(levels)
  full <- in_call(.Call(C_oa_levels_design, chosen, strength), call)
  full <- library_warnings(full, call)
  spare <- unclass(full)[, -seq_len(k), drop = FALSE]
  design <- unclass(full)[, seq_len(k), drop = FALSE]
  attributes(design) <- list(dim = c(nrow(full), k))
  attr(design, "levels") <- levels
  attr(design, "strength") <- attr(full, "strength", exact = TRUE)
  plan <- attr(full, "plan", exact = TRUE)
  plan$levels <- levels
  plan$array <- base_array_name(nrow(full), levels, plan$strength)
  plan$blocks <- list(blocks = as.integer(b), array = base_array_name(nrow(full), chosen, plan$strength),
                      columns = ncol(spare))
  attr(design, "plan") <- plan
  attr(design, "blocks") <- as.integer(1 + spare %*% chosen[-seq_len(k)]^(seq_len(ncol(spare)) - 1L))
  design
}

# What the summary says of the blocks.
block_text <- function(blocks) {
  if (!is.null(blocks$fold))
    return(blocks$fold)
  if (!is.null(blocks$array))
    return(sprintf("%d, from the last %s of %s: orthogonal to every main effect",
                   blocks$blocks, if (identical(blocks$columns, 1L)) "column"
                   else sprintf("%d columns", blocks$columns), blocks$array))
  sprintf("%d, by the block generator%s %s; confounded with blocks: %s", blocks$blocks,
          if (length(blocks$generators) > 1L) "s" else "", paste(blocks$generators, collapse = ", "),
          if (length(blocks$confounded))
            paste(c(blocks$confounded, "interactions of three or more factors"), collapse = ", ")
          else "no main effect and no two-factor interaction")
}
