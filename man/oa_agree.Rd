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
  \item{A}{a matrix of whole numbers (integer or double) with at least one
    row and one column and no \code{NA}.}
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
