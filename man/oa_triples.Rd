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
  \item{A}{a matrix of whole numbers (integer or double) with at least one
    row and one column and no \code{NA}.}
}
\value{
An integer: the number of such column triples; 0 for fewer than three
columns.
}
\seealso{\code{\link{oa_agree}}, \code{\link{oa_strength}}}
\examples{
oa_triples(oa_bose(3))
# The Addelman-Kempthorne design with 2q + 1 columns repeats triples.
oa_triples(oa_addelkemp(3, 7))
oa_triples(oa_addelkemp(3, 6))
}
