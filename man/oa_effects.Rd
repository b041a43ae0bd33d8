\name{oa_effects}
\alias{oa_effects}
\alias{print.oa_effects}
\alias{plot.oa_effects}
\title{Effect Estimates and the Half-Normal Plot}
\description{
Estimates the main effects of an experiment's factors on a response and, in
a regular two-level fraction, every other alias class of its runs (the
two-factor interactions or their alias chains); \code{plot} draws the
half-normal plot of the effects (Daniel 1959) with Lenth's (1989) margin,
or the main-effects plot.
}
\usage{
oa_effects(design, response)
\method{print}{oa_effects}(x, ...)
\method{plot}{oa_effects}(x, which = c("halfnormal", "main"), ...)
}
\arguments{
  \item{design}{an experiment, or a matrix or data frame of a design.}
  \item{response}{the name of a numeric response column of the experiment,
    or a numeric vector with one value per run, in run order; no \code{NA}.}
  \item{x}{the result of \code{oa_effects}.}
  \item{which}{\code{"halfnormal"} for the half-normal plot,
    \code{"main"} for the mean response at every level of every factor.}
  \item{...}{passed to \code{\link{plot}}.}
}
\details{
Every effect is 2 c'y / c'c for a contrast c over the runs: for a two-level
factor c is -1 at its first level and +1 at its second, so the effect is
the mean response at the second level minus the mean at the first (twice
the coefficient of \code{lm(y ~ ., design)}).  A factor of more levels has
its orthogonal polynomial contrasts (in the values of numeric labels, else
equally spaced; \code{A.L}, \code{A.Q}, ...) scaled to c'c = N, so that
every estimate has the variance of a two-level effect.  In a regular
two-level fraction every alias class of the runs' space that is neither a
main effect nor confounded with blocks gets its effect too: the product of
the contrasts of the factors of its first two-factor interaction, named by
the alias chain (\code{"AB = CD"}), else by one of its shortest
interactions.

Lenth's pseudo standard error is PSE = 1.5 median(|e| : |e| < 2.5 s0) with
s0 = 1.5 median |e| over the m effects; the margin of error ME is the 0.975
quantile of t on m / 3 degrees of freedom times PSE, the simultaneous margin
SME the (1 + 0.95^(1/m)) / 2 quantile.  \code{print} marks the effects
beyond ME with \code{*} and beyond SME with \code{**}; the half-normal plot
names the effects beyond ME and draws ME as a dashed line.
}
\value{
A list of class \code{"oa_effects"}: \code{effects} (the named estimates),
\code{lenth} (\code{PSE}, \code{ME}, \code{SME}), \code{means} (for every
factor the mean response at each level), \code{legend} (the factor names
by letter), \code{mean}, \code{runs} and \code{response}.  \code{plot}
returns \code{x} invisibly.
}
\references{
Daniel, C. (1959).  Use of half-normal plots in interpreting factorial
two-level experiments.  \emph{Technometrics}, \bold{1}(4), 311--341.

Lenth, R. V. (1989).  Quick and easy analysis of unreplicated factorials.
\emph{Technometrics}, \bold{31}(4), 469--473.
}
\seealso{\code{\link{oa_aliases}}, \code{\link{oa_design}}}
\examples{
d <- oa_design(5, 2, strength = 3, seed = 8, factor.names = c("A", "B", "C", "D", "E"))
x <- sapply(d, function(f) 2 * as.integer(f) - 3)
set.seed(1)
d$y <- 20 + 3 * x[, "A"] - 2 * x[, "C"] + 1.5 * x[, "A"] * x[, "B"] + rnorm(16, sd = 0.3)
e <- oa_effects(d, "y")
e
plot(e)
plot(e, "main")
}
