\name{oa_bosebush}
\alias{oa_bosebush}
\alias{oa_bosebushl}
\title{Bose-Bush Orthogonal Arrays}
\description{
\code{oa_bosebush} builds OA(2q^2, ncol, q, 2) with up to 2q columns for q a
power of 2, over GF(2q).  \code{oa_bosebushl} builds
OA(lambda q^2, ncol, q, 2) with up to lambda q columns for lambda and q powers
of the same prime, over GF(lambda q).
}
\usage{
oa_bosebush(q, ncol = 0, randomize = FALSE)
oa_bosebushl(lambda, q, ncol = 0, randomize = FALSE)
}
\arguments{
  \item{lambda}{the multiplier: a power of the prime of \code{q}.}
  \item{q}{the number of symbols.}
  \item{ncol}{the number of columns; 0 or 1 asks for all of them.}
  \item{randomize}{relabels symbols, keeps the run order: \code{TRUE} to relabel the symbols of every column at
    random.}
}
\value{
An integer matrix of 2 q^2 (or lambda q^2) rows and \code{ncol} columns.
}
\references{
Bose, R. C. and Bush, K. A. (1952).  Orthogonal arrays of strength two
and three.  \emph{The Annals of Mathematical Statistics}, \bold{23}(4),
508--524.

Hedayat, A. S., Sloane, N. J. A. and Stufken, J. (1999).
\emph{Orthogonal Arrays: Theory and Applications}.  Springer Series in
Statistics.  New York: Springer.
}
\seealso{\code{\link{oa_bose}}, \code{\link{oa_addelkemp}} (also 2q^2 runs),
  \code{\link{oa_construct}}, \code{\link{oa_design}}, \code{\link{oa_strength}},
  \code{\link{oa_experiment}}}
\examples{
dim(oa_bosebush(4))
oa_bosebushl(3, 3, ncol = 4)
}
