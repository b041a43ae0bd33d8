\name{oa_bose}
\alias{oa_bose}
\title{Bose Orthogonal Arrays}
\description{
Builds the Bose array OA(q^2, ncol, q, 2) with up to q + 1 columns.  Row
i q + j holds i, j and the field elements j + c i for the elements c != 0.
}
\usage{
oa_bose(q, ncol = 0, randomize = FALSE)
}
\arguments{
  \item{q}{the number of symbols: a prime or a prime power of the catalogue;
    a whole number such as \code{3} or \code{3L}.}
  \item{ncol}{the number of columns; 0 or 1 (or any smaller number) asks for
    all q + 1 columns.}
  \item{randomize}{relabels symbols, keeps the run order: \code{TRUE} to relabel the symbols of every column by a
    random permutation drawn from R's generator.}
}
\value{
An integer matrix of q^2 rows and \code{ncol} columns holding the symbols
0, ..., q-1.
}
\references{
Bose, R. C. (1938).  On the application of the properties of Galois
fields to the problem of construction of hyper-Graeco-Latin squares.
\emph{Sankhya}, \bold{3}(4), 323--338.

Rao, C. R. (1947).  Factorial experiments derivable from combinatorial
arrangements of arrays.  \emph{Supplement to the Journal of the Royal
Statistical Society}, \bold{9}(1), 128--139.

Hedayat, A. S., Sloane, N. J. A. and Stufken, J. (1999).
\emph{Orthogonal Arrays: Theory and Applications}.  Springer Series in
Statistics.  New York: Springer.
}
\seealso{\code{\link{oa_bush}} (strength 3 and above), \code{\link{oa_bosebush}},
  \code{\link{oa_addelkemp}}, \code{\link{oa_construct}}, \code{\link{oa_design}},
  \code{\link{oa_randomize}}, \code{\link{oa_strength}}, \code{\link{oa_experiment}}}
\examples{
oa_bose(3)
oa_bose(4, ncol = 3)
set.seed(1)
oa_bose(3, randomize = TRUE)
}
