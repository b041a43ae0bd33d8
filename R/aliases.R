# The alias structure of a design.  A regular fraction (q prime, every
# factor at q levels, the runs a coset of a subspace of GF(q)^k, each run
# equally often) is described by its generators, the words of its defining
# relation and the alias chains of its main effects and two-factor
# interactions; any other array by the correlations of its main-effect and
# two-factor-interaction contrasts that are not 0.

oa_aliases <- function(design) {
  part <- design_codes(design)
  letters <- factor_letters(part$names)
  regular <- regular_structure(part$codes, part$levels)
  if (is.null(regular))
    return(structure(list(regular = FALSE, generators = NULL, words = NULL,
                          aliases = partial_aliases(part$codes, part$levels, letters),
                          legend = stats::setNames(part$names, letters)),
                     class = "oa_aliases"))
  q <- regular$q
  words <- defining_words(regular)
  effects <- low_order_effects(regular, letters)
  chains <- split(effects$name, effects$key)
  chains <- chains[lengths(chains) > 1L & names(chains) != "0"]
  # Chains in the order of their first member: main effects before
  # interactions, as the effects are listed.
  first <- vapply(chains, function(x) match(x[[1L]], effects$name), integer(1))
  chains <- unname(vapply(chains[order(first)], paste, character(1), collapse = " = "))
  structure(list(regular = TRUE,
                 generators = generator_text(regular, letters),
                 words = if (!is.null(words)) word_text(words, letters),
                 aliases = chains,
                 legend = stats::setNames(part$names, letters),
                 base = letters[regular$base], q = q),
            class = "oa_aliases")
}

print.oa_aliases <- function(x, ...) {
  cat(sprintf("Factors: %s\n", paste(names(x$legend), "=", x$legend, collapse = ", ")))
  if (x$regular) {
    cat(sprintf("Regular fraction over GF(%d), base factors %s\n", x$q, paste(x$base, collapse = "")))
    cat(sprintf("Generators: %s\n",
                if (length(x$generators)) paste(x$generators, collapse = ", ") else "none (a full factorial)"))
    if (is.null(x$words))
      cat("Defining relation: too many words to list\n")
    else if (length(x$words))
      cat(sprintf("Defining relation: I = %s\n", paste(x$words, collapse = " = ")))
    cat("Aliases among main effects and two-factor interactions:\n")
    if (length(x$aliases)) cat(paste0("  ", x$aliases, "\n"), sep = "")
    else cat("  none\n")
  } else {
    cat("Not a regular fraction: correlations of contrasts that are not 0\n")
    if (nrow(x$aliases)) print(x$aliases, row.names = FALSE, digits = 3)
    else cat("  none\n")
  }
  invisible(x)
}

# The factor columns of a design as 0-based codes with their levels and
# names (F1, F2, ... for a matrix without column names).
design_codes <- function(design) {
  factors <- design_factors(design)
  codes <- as_oa_codes(factors, "design", levels = is.null(attr(factors, "levels")))
  levels <- design_levels(factors, codes, NULL, "design")
  k <- ncol(codes$codes)
  if (length(levels) == 1L)
    levels <- rep(levels, k)
  names <- if (is.data.frame(factors)) names(factors) else colnames(factors)
  if (is.null(names))
    names <- paste0("F", seq_len(k))
  list(codes = unname(codes$codes), levels = levels, names = names)
}

# A, B, ..., Z without I (the identity of the defining relation) for up to
# 25 factors, F1, F2, ... beyond.
factor_letters <- function(names) {
  k <- length(names)
  if (k <= 25L) setdiff(LETTERS, "I")[seq_len(k)] else paste0("F", seq_len(k))
}

# The product of the letters with the exponents in v (0 for absent),
# "AB^2C" for q = 3; the factors joined by ":" when they are named F1, F2, ...
effect_name <- function(v, letters) {
  used <- which(v != 0L)
  terms <- paste0(letters[used], ifelse(v[used] == 1L, "", paste0("^", v[used])))
  paste(terms, collapse = if (nchar(letters[[1L]]) > 1L) ":" else "")
}

is_prime <- function(q) q >= 2L && all(q %% seq_len(max(1L, floor(sqrt(q))))[-1L] != 0L)

gf_inverse <- function(a, q) which((a * seq_len(q - 1L)) %% q == 1L)

# The regular structure of the codes, or NULL.  The runs minus the first run
# are row-reduced over GF(q); the pivot columns are the base factors and
# column j of g (r x k) expresses factor j in them.  The design is regular
# when its distinct runs number q^r, each repeated equally often.
regular_structure <- function(codes, levels) {
  q <- levels[[1L]]
  if (!all(levels == q) || !is_prime(q) || q > 251L)
    return(NULL)
  N <- nrow(codes)
  k <- ncol(codes)
  X <- (codes - matrix(codes[1L, ], N, k, byrow = TRUE)) %% q
  pivots <- integer(0)
  row <- 1L
  for (j in seq_len(k)) {
    if (row > N) break
    nonzero <- which(X[row:N, j] != 0L)
    if (!length(nonzero)) next
    p <- row - 1L + nonzero[[1L]]
    if (p != row) X[c(row, p), ] <- X[c(p, row), ]
    X[row, ] <- (X[row, ] * gf_inverse(X[row, j], q)) %% q
    others <- which(X[, j] != 0L)
    others <- others[others != row]
    if (length(others))
      X[others, ] <- (X[others, , drop = FALSE] -
                        outer(X[others, j], X[row, ]) %% q) %% q
    pivots <- c(pivots, j)
    row <- row + 1L
  }
  r <- length(pivots)
  counts <- table(do.call(paste, as.data.frame(codes)))
  if (length(counts) != q^r || any(counts != counts[[1L]]))
    return(NULL)
  g <- X[seq_len(r), , drop = FALSE]
  storage.mode(g) <- "integer"
  list(q = q, r = r, base = pivots, g = g, k = k, N = N,
       coordinates = (codes[, pivots, drop = FALSE] -
                        matrix(codes[1L, pivots], N, r, byrow = TRUE)) %% q)
}

# Scales every column of v so that its first nonzero entry is 1.
normalize_columns <- function(v, q) {
  v <- v %% q
  if (q == 2L) return(v)
  lead <- apply(v, 2L, function(x) { nz <- x[x != 0L]; if (length(nz)) nz[[1L]] else 1L })
  inv <- vapply(lead, gf_inverse, integer(1), q = q)
  (v * rep(inv, each = nrow(v))) %% q
}

# One number per column of v (entries 0 ... q-1): its digits base q.
vector_keys <- function(v, q)
  as.vector(crossprod(q^(seq_len(nrow(v)) - 1L), v))

# "E = ABC": every factor outside the base in the base factors.
generator_text <- function(regular, letters) {
  others <- setdiff(seq_len(regular$k), regular$base)
  vapply(others, function(j) {
    v <- integer(regular$k)
    v[regular$base] <- regular$g[, j]
    sprintf("%s = %s", letters[[j]], effect_name(v, letters))
  }, character(1))
}

# The words of the defining relation as the columns of a k x w matrix, one
# per one-dimensional subspace of the kernel (first nonzero exponent 1),
# shortest first; NULL when there would be more than 4095.
defining_words <- function(regular) {
  q <- regular$q
  k <- regular$k
  others <- setdiff(seq_len(k), regular$base)
  p <- length(others)
  if (p == 0L)
    return(matrix(0L, k, 0L))
  if ((q^p - 1) / (q - 1) > 4095)
    return(NULL)
  basis <- matrix(0L, k, p)
  for (i in seq_len(p)) {
    basis[others[[i]], i] <- 1L
    basis[regular$base, i] <- (-regular$g[, others[[i]]]) %% q
  }
  coefficients <- t(as.matrix(expand.grid(rep(list(0:(q - 1L)), p))))
  coefficients <- coefficients[, -1L, drop = FALSE]
  lead <- apply(coefficients, 2L, function(x) x[x != 0L][[1L]])
  coefficients <- coefficients[, lead == 1L, drop = FALSE]
  words <- normalize_columns((basis %*% coefficients) %% q, q)
  storage.mode(words) <- "integer"
  words
}

# The words as text, shortest first and alphabetically within a length.
word_text <- function(words, letters) {
  text <- apply(words, 2L, effect_name, letters = letters)
  text[order(colSums(words != 0L), text)]
}

# Every main effect and every two-factor-interaction component (A B^c for
# c = 1 ... q-1) with the key of its normalized image under g: effects of
# one key are aliased, key 0 is a word.
low_order_effects <- function(regular, letters) {
  q <- regular$q
  k <- regular$k
  g <- regular$g
  vectors <- diag(1L, k)
  if (k > 1L) {
    pairs <- utils::combn(k, 2L)
    for (c in seq_len(q - 1L)) {
      v <- matrix(0L, k, ncol(pairs))
      v[cbind(pairs[1L, ], seq_len(ncol(pairs)))] <- 1L
      v[cbind(pairs[2L, ], seq_len(ncol(pairs)))] <- c
      vectors <- cbind(vectors, v)
    }
  }
  # Interactions by their factors, then by exponent.
  if (k > 1L) {
    npairs <- ncol(pairs)
    ord <- c(seq_len(k), k + as.vector(t(matrix(seq_len(npairs * (q - 1L)), npairs))))
    vectors <- vectors[, ord, drop = FALSE]
  }
  images <- normalize_columns((g %*% vectors) %% q, q)
  list(vectors = vectors, key = vector_keys(images, q),
       name = apply(vectors, 2L, effect_name, letters = letters))
}

# Orthonormal contrasts of every factor (polynomial, for equally spaced
# levels) evaluated at the runs: one matrix per factor.
contrast_columns <- function(codes, levels) {
  lapply(seq_len(ncol(codes)), function(j) {
    s <- levels[[j]]
    if (s < 2L)
      return(matrix(0, nrow(codes), 0L))
    C <- stats::contr.poly(s)
    M <- C[codes[, j] + 1L, , drop = FALSE]
    colnames(M) <- if (s == 2L) "" else colnames(C)
    M
  })
}

# The nonzero correlations between main-effect contrasts and main-effect or
# two-factor-interaction contrasts, and between interaction contrasts while
# they number at most 2000.
partial_aliases <- function(codes, levels, letters) {
  k <- ncol(codes)
  me <- contrast_columns(codes, levels)
  M <- do.call(cbind, me)
  colnames(M) <- unlist(lapply(seq_len(k), function(j)
    if (ncol(me[[j]])) paste0(letters[[j]], colnames(me[[j]]))))
  F2 <- NULL
  if (k > 1L) {
    pairs <- utils::combn(k, 2L)
    F2 <- do.call(cbind, lapply(seq_len(ncol(pairs)), function(p) {
      a <- me[[pairs[1L, p]]]; b <- me[[pairs[2L, p]]]
      out <- matrix(0, nrow(codes), ncol(a) * ncol(b))
      names <- character(ncol(out))
      i <- 0L
      for (u in seq_len(ncol(a))) for (v in seq_len(ncol(b))) {
        i <- i + 1L
        out[, i] <- a[, u] * b[, v]
        names[[i]] <- paste0(letters[[pairs[1L, p]]], colnames(a)[[u]], ":",
                             letters[[pairs[2L, p]]], colnames(b)[[v]])
      }
      colnames(out) <- sub("^([^:.^]+):([^:.^]+)$", "\\1\\2", names)
      out
    }))
  }
  correlations <- function(X, Y, same) {
    X <- scale(X, scale = FALSE); Y <- scale(Y, scale = FALSE)
    nx <- sqrt(colSums(X^2)); ny <- sqrt(colSums(Y^2))
    R <- crossprod(X, Y) / outer(nx, ny)
    R[!is.finite(R)] <- 0
    keep <- abs(R) > 1e-8
    if (same) keep <- keep & upper.tri(R)
    idx <- which(keep, arr.ind = TRUE)
    data.frame(effect1 = rownames(R)[idx[, 1L]], effect2 = colnames(R)[idx[, 2L]],
               correlation = R[idx], stringsAsFactors = FALSE)
  }
  out <- correlations(M, M, TRUE)
  if (!is.null(F2)) {
    out <- rbind(out, correlations(M, F2, FALSE))
    if (ncol(F2) <= 2000L)
      out <- rbind(out, correlations(F2, F2, TRUE))
  }
  out
}
