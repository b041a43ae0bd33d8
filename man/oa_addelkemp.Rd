\name{oa_addelkemp}
\alias{oa_addelkemp}
\alias{oa_addelkemp3}
\alias{oa_addelkempn}
\title{Addelman-Kempthorne Orthogonal Arrays}
\description{
The Addelman-Kempthorne arrays of strength 2 for odd prime powers q and for
q = 2 and 4: \code{oa_addelkemp} builds OA(2q^2, ncol, q, 2) with up to 2q + 1
columns (all 2q + 1 print a warning about triple coincidences),
\code{oa_addelkemp3} builds OA(2q^3, ncol, q, 2) with up to 2q^2 + 2q + 1
columns and \code{oa_addelkempn} builds OA(2q^akn, ncol, q, 2) with up to
2(q^akn - 1)/(q - 1) - 1 columns.
}
\usage{
oa_addelkemp(q, ncol = 0, randomize = FALSE)
oa_addelkemp3(q, ncol = 0, randomize = FALSE)
oa_addelkempn(akn, q, ncol = 0, randomize = FALSE)
}
\arguments{
  \item{akn}{the exponent n, at least 2.}
  \item{q}{the number of symbols.}
  \item{ncol}{the number of columns; 0 or 1 asks for all of them.}
  \item{randomize}{\code{TRUE} to relabel the symbols of every column at
    random.}
}
\value{
An integer matrix of 2q^2, 2q^3 or 2q^akn rows and \code{ncol} columns.
}
\seealso{\code{\link{oa_construct}}}
\examples{
oa_addelkemp(3, ncol = 6)
dim(oa_addelkemp3(3))
set.seed(1)
oa_addelkempn(2, 3, ncol = 4, randomize = TRUE)
}
