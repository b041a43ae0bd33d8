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
  \item{randomize}{\code{TRUE} to relabel the symbols of every column at
    random.}
}
\value{
The integer matrix of the construction, as returned by \code{\link{oa_bose}}
and its companions.
}
\seealso{\code{\link{oa_families}}, \code{\link{oa_choose}}}
\examples{
oa_construct("bose", 3)
dim(oa_construct("busht", 3, int1 = 3))
oa_construct("hadamard", 2, int1 = 12)
}
