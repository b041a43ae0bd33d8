\name{oa_strength}
\alias{oa_strength}
\title{Strength of an Array}
\description{
Finds by exhaustive counting the highest strength t of an array over the
symbols 0, ..., q-1: every choice of t columns shows every t-tuple of
symbols in the same number of rows, N / q^t.  The check climbs from
strength 0 (all symbols lie in 0, ..., q-1) upwards and stops at the first
strength that fails.
}
\usage{
oa_strength(A, q, verbose = FALSE)
}
\arguments{
  \item{A}{a matrix of whole numbers (integer or double) with at least one
    row and one column and no \code{NA}; one row per run.}
  \item{q}{the number of symbols, a whole number 0 or more.}
  \item{verbose}{\code{TRUE} to print the report of every strength that
    holds and of the first that fails: the first unbalanced tuple (columns
    and symbols counted from 0), a row count that is not a multiple of q^t,
    or too few columns.}
}
\value{
The highest strength that holds, as an integer; -1 when a symbol lies
outside 0, ..., q-1.  Checks that need very many comparisons print a
warning whatever \code{verbose} says.
}
\references{
Rao, C. R. (1947).  Factorial experiments derivable from combinatorial
arrangements of arrays.  \emph{Supplement to the Journal of the Royal
Statistical Society}, \bold{9}(1), 128--139.

Hedayat, A. S., Sloane, N. J. A. and Stufken, J. (1999).
\emph{Orthogonal Arrays: Theory and Applications}.  Springer Series in
Statistics.  New York: Springer.
}
\seealso{\code{\link{oa_agree}}, \code{\link{oa_triples}}, \code{\link{oa_design}},
  \code{\link{oa_experiment}}, \code{\link{oa_export}}}
\examples{
A <- oa_bose(3)
oa_strength(A, 3)
oa_strength(A, 3, verbose = TRUE)
A[1, 1] <- 1
oa_strength(A, 3)
}
