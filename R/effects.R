# Effect estimates of an experiment and their half-normal plot (Daniel
# 1959) with Lenth's (1989) margins.
#
# Every effect is 2 c'y / c'c for a contrast c over the runs that sums to 0:
# for two levels c is -1, +1 and the effect the mean response at the second
# level minus that at the first; for more levels c is the factor's
# orthogonal polynomial (in the values of numeric labels) scaled to c'c = N,
# so that every estimate has the variance 4 sigma^2 / N of a two-level
# effect.  In a regular two-level fraction every alias class of the runs'
# space that is neither a main effect nor a block gets its estimate too,
# named by its two-factor interactions (an alias chain), else by one of its
# shortest interactions.

oa_effects <- function(design, response) {
  y <- effect_response(design, response)
  part <- design_codes(design)
  N <- nrow(part$codes)
  letters <- factor_letters(part$names)
  X <- effect_contrasts(design, part)
  regular <- regular_structure(part$codes, part$levels)
  if (!is.null(regular) && regular$q == 2L)
    X <- cbind(X, interaction_contrasts(regular, letters, design, part$codes))
  keep <- colSums(X^2) > 0
  X <- X[, keep, drop = FALSE]
  estimates <- 2 * drop(crossprod(X, y)) / colSums(X^2)
  names(estimates) <- colnames(X)
  means <- lapply(design_factors_frame(design, part), function(f) vapply(split(y, f), mean, numeric(1)))
  structure(list(effects = estimates, lenth = lenth_margins(estimates), means = means,
                 legend = stats::setNames(part$names, letters), mean = mean(y), runs = N,
                 response = if (is.character(response)) response else "y"),
            class = "oa_effects")
}

# The response: a numeric column of the design named by response, or a
# numeric vector with one value per run; no NA.
effect_response <- function(design, response) {
  n <- nrow(design)
  if (is.character(response) && length(response) == 1L && !is.na(response)) {
    if (!is.data.frame(design) || !response %in% names(design))
      stop(sprintf("the design has no column '%s'", response), call. = FALSE)
    if (response %in% experiment_factor_names(design) || response == "Blocks")
      stop(sprintf("'%s' is a factor of the design, not a response", response), call. = FALSE)
    y <- design[[response]]
  } else y <- response
  if (!is.numeric(y) || length(y) != n || anyNA(y) || !all(is.finite(y)))
    stop(sprintf("'response' must be a column of the design or a vector of %d numbers, one per run, without NA",
                 n), call. = FALSE)
  as.double(y)
}

design_factors_frame <- function(design, part) {
  factors <- design_factors(design)
  if (is.data.frame(factors)) return(as.list(factors))
  columns <- lapply(seq_len(ncol(part$codes)), function(j) factor(part$codes[, j], levels = seq_len(part$levels[[j]]) - 1L))
  stats::setNames(columns, part$names)
}

# The main-effect contrasts: one column per degree of freedom, named by the
# factor's letter (with .L, .Q, ... for more than two levels).
effect_contrasts <- function(design, part) {
  N <- nrow(part$codes)
  factors <- design_factors_frame(design, part)
  letters <- factor_letters(part$names)
  columns <- lapply(seq_along(factors), function(j) {
    s <- part$levels[[j]]
    if (s < 2L)
      return(matrix(0, N, 0L))
    scores <- suppressWarnings(as.numeric(levels(factors[[j]])))
    C <- if (s == 2L) matrix(c(-1, 1), 2L, 1L)
         else if (!anyNA(scores) && all(is.finite(scores)) && !anyDuplicated(scores))
           stats::contr.poly(s, scores = scores)
         else stats::contr.poly(s)
    M <- C[part$codes[, j] + 1L, , drop = FALSE]
    M <- M * rep(sqrt(N / colSums(M^2)), each = N)
    colnames(M) <- if (s == 2L) letters[[j]] else paste0(letters[[j]], colnames(stats::contr.poly(s)))
    M
  })
  do.call(cbind, columns)
}

# In a regular two-level fraction: one -1/+1 column for every alias class
# of the runs' space other than the main effects and the blocks, the
# product of the contrasts of the factors of one member: the first
# two-factor interaction of the class, else one of its shortest members.
interaction_contrasts <- function(regular, letters, design, codes) {
  r <- regular$r
  k <- regular$k
  effects <- low_order_effects(regular, letters)
  main <- effects$key[seq_len(k)]
  keys <- seq_len(2^r - 1)
  blocks <- if (is.data.frame(design) && is_blocked(design)) block_keys(regular, design) else integer(0)
  keys <- setdiff(keys, c(main, blocks))
  if (!length(keys)) return(NULL)
  signs <- 2 * codes - 1
  columns <- lapply(keys, function(key) {
    chain <- which(effects$key == key & seq_along(effects$key) > k)
    members <- if (length(chain)) which(effects$vectors[, chain[[1L]]] != 0L)
               else shortest_member(regular, key)
    name <- if (length(chain)) paste(effects$name[chain], collapse = " = ")
            else if (is.null(members)) sprintf("e%d", key)
            else paste(letters[members], collapse = if (k > 25L) ":" else "")
    if (is.null(members)) {
      v <- as.integer(intToBits(key))[seq_len(r)]
      x <- 1 - 2 * ((regular$coordinates %*% v) %% 2)
    } else x <- apply(signs[, members, drop = FALSE], 1L, prod)
    stats::setNames(list(as.vector(x)), name)
  })
  X <- do.call(cbind, unlist(columns, recursive = FALSE))
  X
}

# The key of every class whose contrast is constant within every block:
# the classes confounded with blocks.
block_keys <- function(regular, design) {
  r <- regular$r
  blocks <- as.integer(design$Blocks)
  Filter(function(key) {
    v <- as.integer(intToBits(key))[seq_len(r)]
    x <- (regular$coordinates %*% v) %% 2
    all(tapply(x, blocks, function(z) length(unique(z)) == 1L))
  }, seq_len(2^r - 1))
}

# The factors of one shortest interaction (three or more factors, searched
# while the candidates number at most 100000) in the alias class of key;
# NULL when none is found.
shortest_member <- function(regular, key) {
  k <- regular$k
  for (size in seq_len(k)[-(1:2)]) {
    if (choose(k, size) > 1e5) break
    sets <- utils::combn(k, size)
    V <- matrix(0L, k, ncol(sets))
    V[cbind(as.vector(sets), rep(seq_len(ncol(sets)), each = size))] <- 1L
    hit <- which(vector_keys((regular$g %*% V) %% 2L, 2L) == key)
    if (length(hit)) return(sets[, hit[[1L]]])
  }
  NULL
}

# Lenth's (1989) pseudo standard error of m effects, and the margins of
# error ME (t quantile 0.975) and SME (1 - (1 + 0.95^(1/m)) / 2 per effect),
# on m / 3 degrees of freedom.
lenth_margins <- function(effects) {
  a <- abs(effects)
  m <- length(a)
  if (m < 2L) return(c(PSE = NA_real_, ME = NA_real_, SME = NA_real_))
  s0 <- 1.5 * stats::median(a)
  pse <- 1.5 * stats::median(a[a < 2.5 * s0])
  d <- m / 3
  c(PSE = pse, ME = stats::qt(0.975, d) * pse, SME = stats::qt((1 + 0.95^(1 / m)) / 2, d) * pse)
}

print.oa_effects <- function(x, ...) {
  cat(sprintf("Effects on %s (%d runs, mean %s)\n", x$response, x$runs, format(signif(x$mean, 4))))
  cat(sprintf("Factors: %s\n", paste(names(x$legend), "=", x$legend, collapse = ", ")))
  table <- data.frame(effect = names(x$effects), estimate = unname(x$effects),
                      active = ifelse(abs(x$effects) > x$lenth[["SME"]], "**",
                                      ifelse(abs(x$effects) > x$lenth[["ME"]], "*", "")),
                      stringsAsFactors = FALSE)
  print(table, row.names = FALSE, digits = 4)
  cat(sprintf("Lenth (1989): PSE %s, ME %s (*), SME %s (**)\n", format(signif(x$lenth[["PSE"]], 4)),
              format(signif(x$lenth[["ME"]], 4)), format(signif(x$lenth[["SME"]], 4))))
  invisible(x)
}

# The half-normal plot of the absolute effects (Daniel 1959), the effects
# beyond Lenth's ME named and its margin drawn; which = "main" draws the
# mean response at every level of every factor instead.
plot.oa_effects <- function(x, which = c("halfnormal", "main"), ...) {
  which <- match.arg(which)
  if (which == "main")
    return(invisible(main_effects_plot(x, ...)))
  a <- sort(abs(x$effects))
  m <- length(a)
  q <- stats::qnorm(0.5 + 0.5 * (seq_len(m) - 0.5) / m)
  active <- a > x$lenth[["ME"]]
  graphics::plot(q, a, xlab = "half-normal quantile", ylab = "absolute effect",
                 main = sprintf("Half-normal plot of the effects on %s", x$response),
                 pch = ifelse(active, 19, 1), ...)
  if (is.finite(x$lenth[["ME"]]))
    graphics::abline(h = x$lenth[["ME"]], lty = 2)
  if (any(active))
    graphics::text(q[active], a[active], names(a)[active], pos = 2, cex = 0.8)
  invisible(x)
}

main_effects_plot <- function(x, ...) {
  means <- x$means
  k <- length(means)
  range <- range(unlist(means))
  old <- graphics::par(mfrow = c(1L, k), mar = c(4, if (k > 1L) 2 else 4, 3, 0.5), oma = c(0, 2, 0, 0))
  on.exit(graphics::par(old))
  for (j in seq_len(k)) {
    values <- means[[j]]
    graphics::plot(seq_along(values), values, type = "b", ylim = range, xaxt = "n", xlab = "",
                   ylab = "", main = names(means)[[j]], ...)
    graphics::axis(1, at = seq_along(values), labels = names(values))
    graphics::abline(h = x$mean, lty = 3)
  }
  graphics::mtext(sprintf("mean of %s", x$response), side = 2, outer = TRUE, line = 0.5)
  x
}
