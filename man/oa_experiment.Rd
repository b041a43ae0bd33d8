\name{oa_experiment}
\alias{oa_experiment}
\alias{print.oa_experiment}
\alias{summary.oa_experiment}
\alias{print.summary.oa_experiment}
\alias{[.oa_experiment}
\title{An Experiment from an Orthogonal Array}
\description{
Turns an orthogonal array (one row per run, the symbols 0, ..., s-1) into an
experiment plan: factor names and level labels, a randomized run order,
replicates, and a record of the array it was made from.  The arguments
follow the conventions of R's design-of-experiments packages where they fit.
}
\usage{
oa_experiment(design, factor.names = NULL, randomize = TRUE, seed = NULL,
              replications = 1L, relabel = FALSE)
\method{print}{oa_experiment}(x, ...)
\method{summary}{oa_experiment}(object, ...)
\method{[}{oa_experiment}(x, ...)
}
\arguments{
  \item{design}{an integer matrix (or a matrix of whole numbers) holding the
    symbols 0, ..., s-1 of every column, such as \code{\link{oa_bose}} or
    \code{\link{oa_design}} return.  Its attributes \code{"construction"},
    \code{"int1"}, \code{"levels"} (one number, or one per column for mixed
    levels) and \code{"strength"} are read into the plan; without
    \code{"levels"} a column has its largest symbol plus one levels.  The
    numbers are read as \code{\link{oa_strength}} reads them: 1-based when
    the smallest value of every column is 1.  A symbol outside 0, ...,
    s-1 of its column is refused.}
  \item{factor.names}{\code{NULL} for an integer matrix as the result; a
    character vector with one name per column (the levels are then labelled
    \code{"1"}, ..., \code{"s"}, symbol j being level j + 1); or a list with
    one entry per column, named by the factors, whose elements are the level
    labels in order (\code{NULL} entries get \code{"1"}, ..., \code{"s"};
    unnamed entries are called \code{F1}, \code{F2}, ...).}
  \item{randomize}{orders the runs, keeps the symbols (see \code{relabel}): \code{TRUE} (the default) to put the runs in a random
    order.  Randomizing the run order is what protects the comparisons from
    drifts in time and order, so it is the default here as in the R
    design-of-experiments packages; \code{FALSE} keeps the standard order
    (the rows of \code{design}) and draws no random number.}
  \item{seed}{\code{NULL} to draw from R's generator as it stands (so
    \code{\link{set.seed}} before the call reproduces the design); or a
    whole number: the draws then come from \code{set.seed(seed)} and the
    caller's random stream is restored afterwards, left as it was.}
  \item{replications}{the number of complete copies of the design, at least
    1.  The copies are blocks: replicate b occupies runs (b-1)N+1 to bN, and
    with \code{randomize = TRUE} each replicate gets its own random order
    (replicates are randomized within blocks, not mixed with each other).}
  \item{relabel}{\code{TRUE} to relabel the symbols of every column by a
    random permutation, as \code{\link{oa_randomize}} does, before the run
    order is drawn (a design keeps every orthogonal-array property).  This
    is what \code{randomize = TRUE} of the construction functions does; it
    does not change the run order.  A builder may pass \code{design} as a
    function of one logical argument that builds the array, relabelled or
    not: the flag is then handed to it, and its draws and the run order's
    come from the same \code{seed}.}
  \item{x, object}{an experiment returned by \code{oa_experiment}.}
  \item{...}{passed on to the data frame's \code{print} method, or the
    indices for \code{[}.}
}
\value{
With \code{factor.names}, a data frame of class
\code{c("oa_experiment", "data.frame")} with one factor per column, its
levels the labels in the given order, one row per run in run order.
Without, the integer matrix with its rows in run order and its attributes
kept.  Both carry the attribute \code{"run.order"}, a data frame with the
columns \code{run.no.in.std.order} (the row of \code{design} each run comes
from), \code{run.no} (1, 2, ...) and \code{rep} (the replicate).  The data
frame also carries \code{"plan"}, a list with \code{construction},
\code{factor.names} (the names of the factors),
\code{int1}, \code{runs} (of the base array), \code{factors},
\code{levels}, \code{strength}, \code{array} (such as
\code{"OA(9, 4, 3, 2)"} or \code{"OA(18, 2^1 3^3, 2)"}), \code{base} (the
same, or the array a level-list plan starts from), \code{relabelled},
\code{randomized}, \code{seed} and \code{replications}; a \code{"plan"}
attribute of \code{design} is kept and completed (the level-list plans of
\code{\link{oa_design}} add \code{methods} and \code{text}).
\code{summary} shows the generalized word-length pattern A_0, A_1, ...
(\code{\link{oa_gwlp}}; an attribute \code{"gwlp"} of \code{design} is
used as it is) with the resolution, the first i > 0 with A_i != 0 (Xu and
Wu 2001), \code{Inf} when there is none.


\code{print} shows one line with the runs, factors, strength and the base
array (and the blocks and responses), then the runs; \code{summary} returns an object whose print shows
the runs, strength, plan, run order, symbols, the word-length pattern and
resolution, the generators of a regular fraction with the letters of its
factors, the blocks and what they confound, the responses and a table of
the factors with their levels and labels.  A part taken with \code{[} is a plain data frame
without the plan, since it is no longer the design the plan describes.
}
\section{Factors, blocks and responses}{
The factors of the experiment are the columns its plan names; a blocked
design (\code{\link{oa_design}} with \code{blocks}, \code{\link{oa_fold}})
has the factor \code{Blocks} as well; every other column is a response,
such as \code{e$yield <- y} adds.  \code{print}, \code{summary},
\code{\link{oa_strength}}, \code{\link{oa_gwlp}}, \code{\link{oa_agree}},
\code{\link{oa_triples}}, \code{\link{oa_aliases}} and
\code{\link{oa_export}} count only the factors and write the responses as
they are.  A two-level factor carries the contrast -1, +1 and a factor with
numeric labels orthogonal polynomials in their values, so that
\code{lm(yield ~ ., e)} estimates the usual effects (half of them, for two
levels: see \code{\link{oa_effects}}).
}
\references{
Xu, H. and Wu, C. F. J. (2001).  Generalized minimum aberration for
asymmetrical fractional factorial designs.  \emph{The Annals of Statistics},
\bold{29}(4), 1066--1077.

Hedayat, A. S., Sloane, N. J. A. and Stufken, J. (1999).
\emph{Orthogonal Arrays: Theory and Applications}.  Springer Series in
Statistics.  New York: Springer.
}
\seealso{\code{\link{oa_design}}, \code{\link{oa_export}},
  \code{\link{oa_strength}}, \code{\link{oa_randomize}}}
\examples{
A <- oa_bose(3)
attr(A, "strength") <- 2L
e <- oa_experiment(A, list(temp = c("low", "mid", "high"),
                           time = c(10, 20, 30),
                           catalyst = c("Pt", "Pd", "Ni"),
                           stirring = c("slow", "medium", "fast")),
                   seed = 42)
e
summary(e)
attr(e, "run.order")
# Two replicates, each in its own random order.
set.seed(7)
nrow(oa_experiment(A, c("a", "b", "c", "d"), replications = 2))
# Without names: the integer matrix in run order.
oa_experiment(A, randomize = FALSE)
}
