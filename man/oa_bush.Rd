\name{oa_bush}
\alias{oa_bush}
\alias{oa_busht}
\title{Bush Orthogonal Arrays}
\description{
Builds the Bush array OA(q^str, ncol, q, str) with up to q + 1 columns: each
run is a polynomial of degree below \code{str} over GF(q); the first column
holds its leading coefficient and the others its values at the field
elements.  \code{oa_bush} has strength 3.  A strength above q is allowed with
an R warning of class \code{"oalib_warning"} (silenced by
\code{\link{suppressWarnings}}).
}
\usage{
oa_bush(q, ncol = 0, randomize = FALSE)
oa_busht(str, q, ncol = 0, randomize = FALSE)
}
\arguments{
  \item{str}{the strength, at least 2.}
  \item{q}{the number of symbols: a prime or a prime power of the catalogue.}
  \item{ncol}{the number of columns, at least \code{str}; 0 or 1 asks for all
    q + 1 columns.}
  \item{randomize}{relabels symbols, keeps the run order: \code{TRUE} to relabel the symbols of every column at
    random.}
}
\value{
An integer matrix of q^str rows (q^3 for \code{oa_bush}) and \code{ncol}
columns.
}
\references{
Bush, K. A. (1952).  Orthogonal arrays of index unity.  \emph{The Annals
of Mathematical Statistics}, \bold{23}(3), 426--434.

Bose, R. C. (1938).  On the application of the properties of Galois
fields to the problem of construction of hyper-Graeco-Latin squares.
\emph{Sankhya}, \bold{3}(4), 323--338.

Hedayat, A. S., Sloane, N. J. A. and Stufken, J. (1999).
\emph{Orthogonal Arrays: Theory and Applications}.  Springer Series in
Statistics.  New York: Springer.
}
\seealso{\code{\link{oa_bose}} (the strength-2 array), \code{\link{oa_construct}},
  \code{\link{oa_design}}, \code{\link{oa_strength}}, \code{\link{oa_experiment}}}
\examples{
dim(oa_bush(3))
oa_busht(2, 3)
dim(oa_busht(4, 5, ncol = 5))
}
