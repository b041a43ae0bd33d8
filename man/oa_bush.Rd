\name{oa_bush}
\alias{oa_bush}
\alias{oa_busht}
\title{Bush Orthogonal Arrays}
\description{
Builds the Bush array OA(q^str, ncol, q, str) with up to q + 1 columns: each
run is a polynomial of degree below \code{str} over GF(q); the first column
holds its leading coefficient and the others its values at the field
elements.  \code{oa_bush} has strength 3.  A strength above q is allowed with
a warning on the console.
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
  \item{randomize}{\code{TRUE} to relabel the symbols of every column at
    random.}
}
\value{
An integer matrix of q^str rows (q^3 for \code{oa_bush}) and \code{ncol}
columns.
}
\seealso{\code{\link{oa_construct}}}
\examples{
dim(oa_bush(3))
oa_busht(2, 3)
dim(oa_busht(4, 5, ncol = 5))
}
