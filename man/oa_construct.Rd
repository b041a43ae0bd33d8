\name{oa_construct}
\alias{oa_construct}
\title{Orthogonal Arrays by Construction Name}
\description{
Builds the design of the named construction: one of \code{"bose"},
\code{"bush"}, \code{"bosebush"}, \code{"addelkemp"}, \code{"addelkemp3"}, or
one of the three that need the extra integer \code{int1}:
\code{"bosebushl"} (lambda), \code{"busht"} (the strength) and
\code{"addelkempn"} (the exponent).  Names are matched exactly.
}
\usage{
oa_construct(type, q, ncol = 0, int1 = NULL, randomize = FALSE)
}
\arguments{
  \item{type}{the construction name.}
  \item{q}{the number of symbols.}
  \item{ncol}{the number of columns; 0 or 1 asks for all of them.}
  \item{int1}{lambda, the strength or the exponent for the three
    constructions that need it; \code{NULL} for the others.}
  \item{randomize}{\code{TRUE} to relabel the symbols of every column at
    random.}
}
\value{
The integer matrix of the construction, as returned by \code{\link{oa_bose}}
and its companions.
}
\examples{
oa_construct("bose", 3)
dim(oa_construct("busht", 3, int1 = 3))
}
