\name{oa_addelkemp}
\alias{oa_addelkemp}
\alias{oa_addelkemp3}
\alias{oa_addelkempn}
\title{Addelman-Kempthorne Orthogonal Arrays}
\description{
The Addelman-Kempthorne arrays of strength 2 for odd prime powers q and for
q = 2 and 4: \code{oa_addelkemp} builds OA(2q^2, ncol, q, 2) with up to 2q + 1
columns (all 2q + 1 give an R warning of class \code{"oalib_warning"} about
triple coincidences),
\code{oa_addelkemp3} builds OA(2q^3, ncol, q, 2) with up to 2q^2 + 2q + 1
columns and \code{oa_addelkempn} builds OA(2q^akn, ncol, q, 2) with up to
2(q^akn - 1)/(q - 1) - 1 columns.
}
\usage{
oa_addelkemp(q, ncol = 0, randomize = FALSE)
oa_addelkemp3(q, ncol = 0, randomize = FALSE)
oa_addelkempn(akn, q, ncol = 0, randomize = FALSE)
}
\arguments{
  \item{akn}{the exponent n, at least 2.}
  \item{q}{the number of symbols.}
  \item{ncol}{the number of columns; 0 or 1 asks for all of them.}
  \item{randomize}{relabels symbols, keeps the run order: \code{TRUE} to relabel the symbols of every column at
    random.}
}
\value{
An integer matrix of 2q^2, 2q^3 or 2q^akn rows and \code{ncol} columns.
}
\references{
Addelman, S. and Kempthorne, O. (1961).  Some main-effect plans and
orthogonal arrays of strength two.  \emph{The Annals of Mathematical
Statistics}, \bold{32}(4), 1167--1176.

Hedayat, A. S., Sloane, N. J. A. and Stufken, J. (1999).
\emph{Orthogonal Arrays: Theory and Applications}.  Springer Series in
Statistics.  New York: Springer.
}
\seealso{\code{\link{oa_bosebush}} (also 2q^2 runs), \code{\link{oa_triples}} (the
  coincidences of the design with all 2q + 1 columns), \code{\link{oa_construct}},
  \code{\link{oa_design}}, \code{\link{oa_strength}}, \code{\link{oa_experiment}}}
\examples{
oa_addelkemp(3, ncol = 6)
dim(oa_addelkemp3(3))
set.seed(1)
oa_addelkempn(2, 3, ncol = 4, randomize = TRUE)
}
