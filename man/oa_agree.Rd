\name{oa_agree}
\alias{oa_agree}
\title{Largest Agreement of Two Runs}
\description{
The largest number of columns in which two distinct rows of an array hold
the same symbol.  In an orthogonal array of strength t with one row per
t-tuple no two rows agree in t columns.
}
\usage{
oa_agree(A)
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
An integer: 0 for a single row or for rows that never agree.
}
\references{
Hedayat, A. S., Sloane, N. J. A. and Stufken, J. (1999).
\emph{Orthogonal Arrays: Theory and Applications}.  Springer Series in
Statistics.  New York: Springer.
}
\seealso{\code{\link{oa_triples}}, \code{\link{oa_strength}}, \code{\link{oa_bush}}}
\examples{
oa_agree(oa_bose(3))
oa_agree(oa_busht(3, 3))
}
