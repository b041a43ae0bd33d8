\name{oa_gwlp}
\alias{oa_gwlp}
\title{Generalized Word-Length Pattern of an Array}
\description{
Computes the generalized word-length pattern A_0, A_1, ..., A_k of Xu and
Wu (2001) for an array with equal or mixed levels: A_i sums, over the sets
of i columns and the products of one normalized orthogonal contrast per
column of the set, the squared sum over the runs, divided by N^2.  A_0 is
1; A_1, ..., A_t vanish exactly when the array has strength t; for a
regular fraction A_i counts the words of length i of the defining
relation.  The first i > 0 with A_i not 0 is the resolution (shown by
\code{summary} of an experiment); designs with a smaller A_r at the
resolution r have less aberration.
}
\usage{
oa_gwlp(design, levels = NULL)
}
\arguments{
  \item{design}{the design, read as \code{\link{oa_strength}} reads it: an
    integer or numeric matrix of 0- or 1-based codes, or a data frame of
    factors, strings or numbers (of an experiment its factors, without its
    blocks and responses).}
  \item{levels}{\code{NULL}, or the number of levels of every column (one
    number for all, or one per column); when \code{NULL}, the
    \code{"levels"} attribute of a design from \code{\link{oa_design}}, or
    the levels read from the design (a factor's declared levels, the
    largest code plus one).}
}
\details{
The pattern depends on the array only through its distance distribution
(the number of ordered pairs of runs at each vector of Hamming distances
within the groups of columns with equal levels), turned into A_0, ..., A_k
by the MacWilliams transform in exact integer arithmetic.  The library
counts the distribution over the N(N - 1)/2 pairs of runs (cost about
N^2 k / 2), or, when the level combinations times the distance vectors are
fewer than the pairs, from the table of cell frequencies (the route of
the contrast sums); it takes the cheaper.  Each A_i is the exact rational
rounded to the nearest double (within one unit in the last place), so a
zero is exactly 0.
}
\value{
A numeric vector \code{c(A0 = 1, A1 = ..., ..., Ak = ...)}.  A symbol
outside its column's levels is an error naming it.
}
\references{
Xu, H. and Wu, C. F. J. (2001).  Generalized minimum aberration for
asymmetrical fractional factorial designs.  \emph{The Annals of Statistics},
\bold{29}(4), 1066--1077.

Hedayat, A. S., Sloane, N. J. A. and Stufken, J. (1999).
\emph{Orthogonal Arrays: Theory and Applications}.  Springer Series in
Statistics.  New York: Springer.
}
\seealso{\code{\link{oa_strength}}, \code{\link{oa_design}}, \code{\link{oa_experiment}}}
\examples{
# OA(9, 4, 3, 2): four defining words of length 3, each counted q - 1 = 2 times.
oa_gwlp(oa_bose(3))
# The 2^(7-4) fraction OA(8, 7, 2, 2).
oa_gwlp(oa_raohamming(3, 2))
oa_gwlp(oa_design(levels = c(2, 3, 3, 3), randomize = FALSE))
}
