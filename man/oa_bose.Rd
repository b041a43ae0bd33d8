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
  \item{randomize}{\code{TRUE} to relabel the symbols of every column by a
    random permutation drawn from R's generator.}
}
\value{
An integer matrix of q^2 rows and \code{ncol} columns holding the symbols
0, ..., q-1.
}
\seealso{\code{\link{oa_construct}}, \code{\link{oa_randomize}}}
\examples{
oa_bose(3)
oa_bose(4, ncol = 3)
set.seed(1)
oa_bose(3, randomize = TRUE)
}
