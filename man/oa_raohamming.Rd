\name{oa_raohamming}
\alias{oa_raohamming}
\title{Rao-Hamming Orthogonal Arrays}
\description{
Builds Rao's array OA(q^n, ncol, q, 2) with up to (q^n - 1)/(q - 1) columns:
the runs are the vectors v of GF(q)^n, the columns the points u of the
projective space PG(n - 1, q) (the nonzero vectors whose first nonzero
coordinate is 1), and each cell holds the inner product of v and u.  It is
the dual of the Hamming code; n = 2 has Bose's parameters.  It gives the
saturated OA(8, 7, 2, 2), OA(16, 15, 2, 2), OA(27, 13, 3, 2),
OA(64, 21, 4, 2) and OA(81, 40, 3, 2).
}
\usage{
oa_raohamming(n, q, ncol = 0, randomize = FALSE)
}
\arguments{
  \item{n}{the dimension, at least 2; q^n must fit in an R integer.}
  \item{q}{the number of symbols: a prime or a prime power of the catalogue.}
  \item{ncol}{the number of columns; 0 or 1 (or any smaller number) asks for
    all (q^n - 1)/(q - 1) columns.}
  \item{randomize}{relabels symbols, keeps the run order: \code{TRUE} to relabel the symbols of every column by a
    random permutation drawn from R's generator.}
}
\value{
An integer matrix of q^n rows and \code{ncol} columns holding the symbols
0, ..., q-1.
}
\references{
Rao, C. R. (1947). Factorial experiments derivable from combinatorial
arrangements of arrays. \emph{Supplement to the Journal of the Royal
Statistical Society} 9, 128--139.

Hedayat, A. S., Sloane, N. J. A. and Stufken, J. (1999).
\emph{Orthogonal Arrays: Theory and Applications}. Springer, New York.
}
\seealso{\code{\link{oa_construct}}, \code{\link{oa_bose}}, \code{\link{oa_choose}}}
\examples{
oa_raohamming(3, 2)
dim(oa_raohamming(3, 3))
}
