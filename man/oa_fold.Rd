\name{oa_fold}
\alias{oa_fold}
\alias{oa_cross}
\title{Foldover and Crossing of Designs}
\description{
\code{oa_fold} adds to a design the mirror image of every run, as a block
of its own: the foldover, which turns a two-level design of resolution III
into one of resolution IV.  \code{oa_cross} runs every run of an inner
design with every run of an outer design, as for the inner and outer arrays
of robust parameter design.
}
\usage{
oa_fold(design, columns = NULL, randomize = NULL, seed = NULL)
oa_cross(inner, outer)
}
\arguments{
  \item{design}{an experiment from \code{\link{oa_design}} or
    \code{\link{oa_experiment}}, or an integer matrix of symbols.}
  \item{columns}{the factors to fold, by name or number; \code{NULL} (the
    default) folds all of them.}
  \item{randomize}{orders the mirror images: \code{TRUE} to run them in a
    random order of their own, \code{FALSE} in the order of the runs they
    mirror; \code{NULL} as the design was randomized.}
  \item{seed}{\code{NULL} to draw from R's current stream, or a whole number
    for \code{set.seed} (the caller's stream restored afterwards).}
  \item{inner, outer}{two experiments with factors of different names, or
    two integer matrices of symbols.}
}
\details{
The mirror image of symbol s of a factor of q levels is q - 1 - s: the two
levels of a two-level factor swap, and the levels of a factor with more
reverse their order.  The runs of the design keep their order and come
first, as block 1 (blocks 1, ..., b of a blocked design); the mirror images
follow as block 2 (blocks b + 1, ..., 2b).  Responses of the design are kept
for its runs and are \code{NA} for the new ones.  The strength of the
folded design is counted (\code{\link{oa_strength}}) and recorded in its
plan.

A crossed design has N1 N2 runs: the runs of \code{inner} in their run order,
each with the runs of \code{outer} in their run order (the order is not
drawn anew), the inner factors first.  Its strength is the smaller of the
two designs' strengths.  Responses and blocks of the two designs are left
out.
}
\value{
For experiments, an experiment (a data frame of class
\code{"oa_experiment"}) with its plan; \code{oa_fold} adds the factor
\code{Blocks}.  For matrices, the integer matrix with the attributes
\code{"levels"} and \code{"strength"} (and \code{"blocks"}, the block of
every row, from \code{oa_fold}).
}
\references{
Box, G. E. P. and Hunter, J. S. (1961).  The 2^(k-p) fractional factorial
designs.  \emph{Technometrics}, \bold{3}(3), 311--351.

Taguchi, G. (1987).  \emph{System of Experimental Design}.  White Plains,
NY: UNIPUB/Kraus.
}
\seealso{\code{\link{oa_aliases}}, \code{\link{oa_design}}}
\examples{
d <- oa_design(7, 2, seed = 1, factor.names = paste0("x", 1:7))
f <- oa_fold(d)
summary(f)
oa_strength(f)
inner <- oa_design(4, 3, seed = 2, factor.names = c("temp", "time", "speed", "feed"))
outer <- oa_design(3, 2, randomize = FALSE, factor.names = c("humidity", "batch", "operator"))
dim(oa_cross(inner, outer))
}
