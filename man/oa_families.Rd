\name{oa_families}
\alias{oa_families}
\title{The Registry of Constructions}
\description{
Lists every construction of the package, one row per family: the name that
\code{\link{oa_construct}} takes (and the R function \code{oa_<name>}), the
meaning of its extra integer, its fixed number of levels where it has one,
the array it builds, a one-line description with its literature reference
and its admissible parameters.  The selector \code{\link{oa_choose}} lists
from the same table.
}
\usage{
oa_families()
}
\value{
A data frame with the character columns \code{name}, \code{int1} (NA for a
construction without an extra integer), \code{shape}, \code{description},
\code{admissible} and the integer column \code{levels} (NA when q is a
parameter, 2 for the Hadamard arrays).
}
\seealso{\code{\link{oa_construct}}, \code{\link{oa_choose}}}
\examples{
oa_families()[, c("name", "int1", "shape")]
}
