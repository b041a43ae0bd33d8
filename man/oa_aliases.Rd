\name{oa_aliases}
\alias{oa_aliases}
\alias{print.oa_aliases}
\title{Generators, Defining Relation and Aliases of a Design}
\description{
The alias structure of a design's factors.  For a regular fraction (every
factor at the same number q of levels, a prime or a prime power up to 256,
the runs a coset of a subspace of GF(q)^k, each run equally often) its generators in factor letters, the
words of its defining relation and the alias chains of its main effects and
two-factor interactions; for any other array the correlations of its
main-effect and two-factor-interaction contrasts that are not 0 (partial
aliasing).
}
\usage{
oa_aliases(design)
\method{print}{oa_aliases}(x, ...)
}
\arguments{
  \item{design}{an experiment (its factors count, not its blocks or
    responses), or a matrix or data frame of a design, read as
    \code{\link{oa_strength}} reads it.}
  \item{x}{the result of \code{oa_aliases}.}
  \item{...}{not used.}
}
\details{
Regularity is found from the array itself: the runs less the first run are
row-reduced over GF(q); the first columns that are independent are the base
factors (in column order) and every other column is a linear combination of
them.  The design is regular when its distinct runs number q^r for the rank
r, each repeated equally often; relabelling the symbols of a column by a
permutation that is no affine map of GF(q) (possible from q = 4 on) makes it
irregular.  For a prime power q the symbols are the library's codes of the
elements of GF(q) (see \code{\link{oa_bose}}): added digit by digit, their
products those of Bose's array.

The factors are lettered A, B, ..., Z without I (F1, F2, ... beyond 25
factors).  A generator \code{"E = ABC"} says that the symbols of E are the
sum of those of A, B and C (mod 2); for three levels \code{"D = AB^2"} says
x_D = x_A + 2 x_B (mod 3); for a prime power the exponent is the code of the
element of GF(q) (\code{"D = A^2B"} over GF(4): x_D = a x_A + x_B for the
element a of code 2).  A word lists the exponents of a relation
sum w_j x_j = constant on every run, scaled so that its first exponent is 1;
the q - 1 multiples of a word are one word.  Two effects are aliased when
their contrasts are the same up to scale on the runs; the chains list the
main effects and two-factor-interaction components (A B^c, c = 1, ..., q-1)
that are aliased with each other.  For q levels the generalized word-length
pattern counts every word q - 1 times (\code{\link{oa_gwlp}}).

The partial aliasing uses orthonormal polynomial contrasts of every factor
(equally spaced levels), \code{A} for a two-level factor and \code{A.L},
\code{A.Q}, ... otherwise, and products of them for interactions
(\code{AB}, \code{A.L:B.Q}).  Correlations between two interactions are
given while the interaction contrasts number at most 2000.
}
\value{
A list of class \code{"oa_aliases"}: \code{regular} (\code{TRUE} or
\code{FALSE}); \code{generators} (character, one per factor beyond the
base; \code{NULL} for other arrays); \code{words} (the words of the defining
relation, shortest first; \code{NULL} for other arrays or beyond 4095
words); \code{aliases}, for a regular fraction the alias chains such as
\code{"A = BC = DE"} (chains of one effect left out), for other arrays a data
frame with columns \code{effect1}, \code{effect2} and \code{correlation};
\code{legend}, the factor names by letter; for a regular fraction also
\code{base} (the letters of the base factors) and \code{q}.
}
\references{
Box, G. E. P. and Hunter, J. S. (1961).  The 2^(k-p) fractional factorial
designs.  \emph{Technometrics}, \bold{3}(3), 311--351.

Wu, C. F. J. and Hamada, M. S. (2009).  \emph{Experiments: Planning,
Analysis, and Optimization}, 2nd edition.  New York: Wiley.

Xu, H. and Wu, C. F. J. (2001).  Generalized minimum aberration for
asymmetrical fractional factorial designs.  \emph{The Annals of Statistics},
\bold{29}(4), 1066--1077.
}
\seealso{\code{\link{oa_gwlp}}, \code{\link{oa_design}}, \code{\link{oa_effects}}}
\examples{
d <- oa_design(7, 2, randomize = FALSE, factor.names = paste0("x", 1:7))
oa_aliases(d)
# Folding over frees the main effects.
oa_aliases(oa_fold(d))$aliases
oa_aliases(oa_bose(3))$generators
# Plackett-Burman: partial aliasing.
head(oa_aliases(oa_hadamard(12))$aliases)
}
