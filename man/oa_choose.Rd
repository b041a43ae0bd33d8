\name{oa_choose}
\alias{oa_choose}
\title{The Constructions That Serve a Number of Factors}
\description{
Lists every construction of the package that gives at least \code{factors}
columns at \code{levels} levels with strength at least \code{strength},
fewest runs first.  At equal run counts Bose comes first, then Bush,
Bose-Bush, Bose-Bush with lambda, and the Addelman-Kempthorne designs with
two, three and n field elements per run; then the smaller extra integer.
The first row is the design \code{\link{oa_design}} builds.
}
\usage{
oa_choose(factors, levels, strength = 2)
}
\arguments{
  \item{factors}{the number of factors (columns), at least 1.}
  \item{levels}{the number of levels q of every factor: a prime or a prime
    power of the catalogue of Galois fields.}
  \item{strength}{the strength t, at least 1; above 2 only Bush's
    OA(q^t, q+1, q, t) reaches it.}
}
\value{
A data frame with one row per construction and the columns
\code{construction} (the name \code{\link{oa_construct}} takes),
\code{int1} (lambda for \code{"bosebushl"}, the strength for
\code{"busht"}, the exponent for \code{"addelkempn"}, 0 for the others),
\code{runs} and \code{max_columns} (the most columns the construction
gives).  Only designs whose run count fits in an R integer are listed.
When no construction fits, an error tells why: too few factors for the
strength, a number of levels that is not a prime power or whose field is
not catalogued, or more factors than any construction gives.
}
\seealso{\code{\link{oa_design}}}
\examples{
oa_choose(7, 3)
oa_choose(6, 5, strength = 3)
try(oa_choose(3, 6))
}
