# The alias structure of a design.  A regular fraction (every factor at q
# levels, q a prime or a prime power up to 256, the runs a coset of a
# subspace of GF(q)^k, each run equally often) is described by its generators, the words of its defining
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

# GF(q) for q prime (arithmetic mod q) or a prime power of the catalogue:
# the element codes of the library (base-p digits of the coefficients),
# added digit by digit mod p, multiplied by the table read from Bose's
# array, whose row i q + 1 holds i, 0 and c i for c = 1, ..., q-1 (Bose
# 1938).  NULL when GF(q) is not available (orders above 256 are not
# tabulated here).  Fields once made are kept for the session.
gf_fields <- new.env(parent = emptyenv())

gf_field <- function(q) {
  key <- as.character(q)
  if (is.null(gf_fields[[key]]))
    gf_fields[[key]] <- list(make_field(q))
  gf_fields[[key]][[1L]]
}

make_field <- function(q) {
  if (q < 2L || q > 256L)
    return(NULL)
  if (is_prime(q))
    return(list(q = q, prime = TRUE, inv = c(NA, vapply(seq_len(q - 1L), function(a)
      which((a * seq_len(q - 1L)) %% q == 1L), integer(1)))))
  p <- which(vapply(seq_len(q), function(d) d >= 2L && q %% d == 0L && is_prime(d), logical(1)))[[1L]]
  n <- round(log(q, p))
  if (p^n != q)
    return(NULL)
  B <- tryCatch(.Call(C_oa_build, "bose", 0L, as.integer(q), 0L, FALSE), error = function(e) NULL)
  if (is.null(B))
    return(NULL)
  mul <- matrix(0L, q, q)
  mul[-1L, ] <- t(B[(0:(q - 1L)) * q + 1L, 2L + seq_len(q - 1L), drop = FALSE])
  # c = 1 gives i itself, and a product that commutes fixes the order of c.
  if (!identical(mul[2L, ], 0:(q - 1L)) || !identical(mul, t(mul)))
    return(NULL)
  digits <- sapply(0:(q - 1L), function(a) (a %/% p^(0:(n - 1L))) %% p)
  dim(digits) <- c(n, q)
  add <- outer(0:(q - 1L), 0:(q - 1L), function(a, b)
    as.integer(colSums(((digits[, a + 1L, drop = FALSE] + digits[, b + 1L, drop = FALSE]) %% p) * p^(0:(n - 1L)))))
  inv <- c(NA, vapply(2:q, function(a) which(mul[a, ] == 1L) - 1L, integer(1)))
  neg <- vapply(1:q, function(a) which(add[a, ] == 0L) - 1L, integer(1))
  list(q = q, prime = FALSE, add = add, mul = mul, inv = inv, neg = neg)
}

# Elementwise a + b, a b and -a over the field, with R's recycling; the
# dimensions of the longer argument (of a on a tie).
gf_lookup <- function(table, a, b) {
  n <- max(length(a), length(b))
  out <- table[cbind(rep_len(as.vector(a), n) + 1L, rep_len(as.vector(b), n) + 1L)]
  dim(out) <- if (length(a) == n) dim(a) else dim(b)
  out
}
gf_add <- function(F, a, b) if (F$prime) (a + b) %% F$q else gf_lookup(F$add, a, b)
gf_mul <- function(F, a, b) if (F$prime) (a * b) %% F$q else gf_lookup(F$mul, a, b)
gf_neg <- function(F, a) {
  if (F$prime) return((-a) %% F$q)
  out <- F$neg[a + 1L]
  dim(out) <- dim(a)
  out
}
gf_matmul <- function(F, A, B) {
  if (F$prime)
    return((A %*% B) %% F$q)
  out <- matrix(0L, nrow(A), ncol(B))
  for (l in seq_len(ncol(A)))
    out <- gf_add(F, out, gf_mul(F, matrix(A[, l], nrow(A), ncol(B)),
                                 matrix(B[l, ], nrow(A), ncol(B), byrow = TRUE)))
  out
}

# The regular structure of the codes, or NULL.  The runs minus the first run
# are row-reduced over GF(q); the pivot columns are the base factors and
# column j of g (r x k) expresses factor j in them.  The design is regular
# when its distinct runs number q^r, each repeated equally often.
regular_structure <- function(codes, levels) {
  q <- levels[[1L]]
  if (!all(levels == q))
    return(NULL)
  F <- gf_field(q)
  if (is.null(F))
    return(NULL)
  N <- nrow(codes)
  k <- ncol(codes)
  X <- gf_add(F, codes, gf_neg(F, matrix(codes[1L, ], N, k, byrow = TRUE)))
  pivots <- integer(0)
  row <- 1L
  for (j in seq_len(k)) {
    if (row > N) break
    nonzero <- which(X[row:N, j] != 0L)
    if (!length(nonzero)) next
    p <- row - 1L + nonzero[[1L]]
    if (p != row) X[c(row, p), ] <- X[c(p, row), ]
    X[row, ] <- gf_mul(F, X[row, ], F$inv[X[row, j] + 1L])
    others <- which(X[, j] != 0L)
    others <- others[others != row]
    if (length(others))
      X[others, ] <- gf_add(F, X[others, , drop = FALSE],
                            gf_neg(F, gf_mul(F, matrix(X[others, j], length(others), k),
                                             matrix(X[row, ], length(others), k, byrow = TRUE))))
    pivots <- c(pivots, j)
    row <- row + 1L
  }
  r <- length(pivots)
  counts <- table(do.call(paste, as.data.frame(codes)))
  if (length(counts) != q^r || any(counts != counts[[1L]]))
    return(NULL)
  g <- X[seq_len(r), , drop = FALSE]
  storage.mode(g) <- "integer"
  base <- codes[, pivots, drop = FALSE]
  list(q = q, field = F, r = r, base = pivots, g = g, k = k, N = N,
       coordinates = gf_add(F, base, gf_neg(F, matrix(codes[1L, pivots], N, r, byrow = TRUE))))
}

# Scales every column of v so that its first nonzero entry is 1.
normalize_columns <- function(v, F) {
  if (F$q == 2L) return(v %% 2L)
  storage.mode(v) <- "integer"
  lead <- apply(v, 2L, function(x) { nz <- x[x != 0L]; if (length(nz)) nz[[1L]] else 1L })
  gf_mul(F, v, rep(F$inv[lead + 1L], each = nrow(v)))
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
    basis[regular$base, i] <- gf_neg(regular$field, regular$g[, others[[i]]])
  }
  coefficients <- t(as.matrix(expand.grid(rep(list(0:(q - 1L)), p))))
  coefficients <- coefficients[, -1L, drop = FALSE]
  lead <- apply(coefficients, 2L, function(x) x[x != 0L][[1L]])
  coefficients <- coefficients[, lead == 1L, drop = FALSE]
  words <- normalize_columns(gf_matmul(regular$field, basis, coefficients), regular$field)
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
  images <- normalize_columns(gf_matmul(regular$field, g, vectors), regular$field)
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
