\name{oa_construct}
\alias{oa_construct}
\title{Orthogonal Arrays by Construction Name}
\description{
Builds the design of the named construction of the registry
(\code{\link{oa_families}}): one of \code{"bose"}, \code{"bush"},
\code{"bosebush"}, \code{"addelkemp"}, \code{"addelkemp3"},
\code{"bushext"}, or one of those that need the extra integer \code{int1}:
\code{"busht"} (the strength), \code{"bosebushl"} (lambda),
\code{"addelkempn"} (the exponent), \code{"raohamming"} (the dimension n),
\code{"hadamard"} and \code{"foldover"} (the order N of the Hadamard
matrix; q is 2).  Names are matched exactly.
}
\usage{
oa_construct(type, q, ncol = 0, int1 = NULL, randomize = FALSE)
}
\arguments{
  \item{type}{the construction name.}
  \item{q}{the number of symbols.}
  \item{ncol}{the number of columns; 0 or 1 asks for all of them.}
  \item{int1}{the extra integer of the constructions that need it;
    \code{NULL} for the others.}
  \item{randomize}{relabels symbols, keeps the run order: \code{TRUE} to relabel the symbols of every column at
    random.}
}
\value{
The integer matrix of the construction, as returned by \code{\link{oa_bose}}
and its companions.  What the construction warns about (Bush's array of a
strength above q, the Addelman-Kempthorne array with all its 2q + 1
columns) is signalled as an R warning of class \code{"oalib_warning"}
with the library's text; \code{\link{suppressWarnings}} silences it.
}
\references{
Bose, R. C. (1938).  On the application of the properties of Galois
fields to the problem of construction of hyper-Graeco-Latin squares.
\emph{Sankhya}, \bold{3}(4), 323--338.

Bush, K. A. (1952).  Orthogonal arrays of index unity.  \emph{The Annals
of Mathematical Statistics}, \bold{23}(3), 426--434.

Bose, R. C. and Bush, K. A. (1952).  Orthogonal arrays of strength two
and three.  \emph{The Annals of Mathematical Statistics}, \bold{23}(4),
508--524.

Addelman, S. and Kempthorne, O. (1961).  Some main-effect plans and
orthogonal arrays of strength two.  \emph{The Annals of Mathematical
Statistics}, \bold{32}(4), 1167--1176.

Rao, C. R. (1947).  Factorial experiments derivable from combinatorial
arrangements of arrays.  \emph{Supplement to the Journal of the Royal
Statistical Society}, \bold{9}(1), 128--139.

Plackett, R. L. and Burman, J. P. (1946).  The design of optimum
multifactorial experiments.  \emph{Biometrika}, \bold{33}(4), 305--325.

Hedayat, A. S., Sloane, N. J. A. and Stufken, J. (1999).
\emph{Orthogonal Arrays: Theory and Applications}.  Springer Series in
Statistics.  New York: Springer.
}
\seealso{\code{\link{oa_families}}, \code{\link{oa_choose}}}
\examples{
oa_construct("bose", 3)
dim(oa_construct("busht", 3, int1 = 3))
oa_construct("hadamard", 2, int1 = 12)
}
