\name{oa_design}
\alias{oa_design}
\title{An Orthogonal Array for a Number of Factors}
\description{
Builds the first construction \code{\link{oa_choose}} lists for
\code{factors} factors at \code{levels} levels and strength
\code{strength}, with exactly \code{factors} columns: the design with the
fewest runs the package can give.  Selection, construction and
relabelling run in one call of the library.
}
\usage{
oa_design(factors, levels, strength = 2, randomize = FALSE)
}
\arguments{
  \item{factors}{the number of factors (columns), at least 1.}
  \item{levels}{the number of levels q of every factor.}
  \item{strength}{the strength t, at least 1.}
  \item{randomize}{\code{TRUE} to relabel the symbols of every column by a
    random permutation drawn from R's generator, reproducibly after
    \code{\link{set.seed}}.}
}
\value{
An integer matrix with one row per run and \code{factors} columns holding
the symbols 0, ..., q-1, the same as \code{\link{oa_construct}} gives for
the chosen construction.  Its attributes record what was built:
\code{"construction"} and \code{"int1"} (as in \code{\link{oa_choose}}),
\code{"levels"} and \code{"strength"} (the strength asked for; the design
has at least this strength, see \code{\link{oa_strength}}).  The
Addelman-Kempthorne design with all its 2q + 1 columns prints a warning
about the rows that agree in three columns (\code{\link{oa_triples}}).
For one factor the first column of a two-column design is returned.
}
\seealso{\code{\link{oa_choose}}, \code{\link{oa_strength}}}
\examples{
oa_design(4, 3)
set.seed(1)
A <- oa_design(6, 5, strength = 3, randomize = TRUE)
dim(A)
oa_strength(A, 5)
}
