\name{oa_triples}
\alias{oa_triples}
\title{Column Triples That Repeat a Run}
\description{
Counts the triples of columns in which two distinct rows of an array hold
the same three symbols.
}
\usage{
oa_triples(A)
}
\arguments{
  \item{A}{a design with at least one row and one column and no \code{NA},
    one row per run: an integer or numeric matrix of whole numbers (codes,
    read as 1-based and shifted to 0-based when the smallest value of every
    column is 1, as they are otherwise), or a data frame (factors, strings,
    numbers or logicals) or a character or logical matrix, whose columns are
    coded 0, 1, ... by their levels in order (a factor's declared levels,
    otherwise its sorted distinct values).  See \code{\link{oa_strength}}.}
}
\value{
An integer: the number of such column triples; 0 for fewer than three
columns.
}
\references{
Addelman, S. and Kempthorne, O. (1961).  Some main-effect plans and
orthogonal arrays of strength two.  \emph{The Annals of Mathematical
Statistics}, \bold{32}(4), 1167--1176.

Hedayat, A. S., Sloane, N. J. A. and Stufken, J. (1999).
\emph{Orthogonal Arrays: Theory and Applications}.  Springer Series in
Statistics.  New York: Springer.
}
\seealso{\code{\link{oa_agree}}, \code{\link{oa_strength}}, \code{\link{oa_addelkemp}}}
\examples{
oa_triples(oa_bose(3))
# The Addelman-Kempthorne design with 2q + 1 columns repeats triples.
oa_triples(oa_addelkemp(3, 7))
oa_triples(oa_addelkemp(3, 6))
}
