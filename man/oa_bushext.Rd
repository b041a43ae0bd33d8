\name{oa_bushext}
\alias{oa_bushext}
\title{Bush's Strength-3 Arrays Extended to q + 2 Columns}
\description{
Builds OA(q^3, ncol, q, 3) with up to q + 2 columns for q a power of 2: the
runs are the polynomials c0 + c1 x + c2 x^2 over GF(q), the columns the
points of a hyperoval of the projective plane PG(2, q) (the conic, its point
at infinity and, as q is even, its nucleus), no three of them collinear.
The first q + 1 columns are Bush's array \code{oa_bush(q)}.
}
\usage{
oa_bushext(q, ncol = 0, randomize = FALSE)
}
\arguments{
  \item{q}{the number of symbols, a power of 2 of the catalogue.}
  \item{ncol}{the number of columns, at least 3; 0 or 1 (or any smaller
    number) asks for all q + 2 columns.}
  \item{randomize}{relabels symbols, keeps the run order: \code{TRUE} to relabel the symbols of every column by a
    random permutation drawn from R's generator.}
}
\value{
An integer matrix of q^3 rows and \code{ncol} columns holding the symbols
0, ..., q-1.
}
\references{
Bush, K. A. (1952). Orthogonal arrays of index unity. \emph{Annals of
Mathematical Statistics} 23, 426--434.

Bose, R. C. (1947). Mathematical theory of the symmetrical factorial design.
\emph{Sankhya} 8, 107--166.
}
\seealso{\code{\link{oa_bush}}, \code{\link{oa_construct}}}
\examples{
dim(oa_bushext(4))
}
