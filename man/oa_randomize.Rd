\name{oa_randomize}
\alias{oa_randomize}
\title{Random Relabelling of the Symbols of a Design}
\description{
Relabels the symbols of every column of a design independently by a random
permutation of 0, ..., q-1 drawn from R's generator: for each column, q
uniforms are drawn and symbol s becomes the rank of draw s (0 for the
smallest).  Every orthogonal-array property of the design is kept.  This is
what \code{randomize = TRUE} does to a new design.
}
\usage{
oa_randomize(design, q = max(design) + 1L)
}
\arguments{
  \item{design}{an integer matrix (or a matrix of whole numbers) with the
    symbols 0, ..., q-1.}
  \item{q}{the number of symbols.}
}
\value{
A relabelled copy of \code{design} as an integer matrix; \code{design} itself
is not changed.  A cell outside 0, ..., q-1 is refused with an error before any
random number is drawn.
}
\references{
Hedayat, A. S., Sloane, N. J. A. and Stufken, J. (1999).
\emph{Orthogonal Arrays: Theory and Applications}.  Springer Series in
Statistics.  New York: Springer.
}
\seealso{\code{\link{oa_experiment}} (its \code{relabel} argument, and the run
  order, which relabelling does not change), \code{\link{oa_bose}},
  \code{\link{oa_strength}}}
\examples{
set.seed(2)
oa_randomize(oa_bose(3))
}
