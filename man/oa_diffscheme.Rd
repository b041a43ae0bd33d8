\name{oa_diffscheme}
\alias{oa_diffscheme}
\title{Orthogonal Arrays from Difference Schemes}
\description{
Builds Bose and Bush's array OA(rq, ncol, q, 2) with up to r + 1 columns
from a difference scheme D(r, r, q): an r x r matrix over the additive group
of GF(q) in which any two columns differ by every element r/q times.  Run
i*q + g holds row i of the scheme plus g; its last column is the block
index i taken modulo q, which is balanced against every other column since
block i holds each symbol once in each column.  The schemes known are the
field schemes of GF(r) for r and q powers of one prime (one column more
than \code{\link{oa_bosebush}} with lambda = r/q) and the tabulated
D(6, 6, 3), D(12, 12, 3), D(12, 12, 4), D(20, 20, 5) and D(24, 24, 4),
found by computer searches; they give OA(48, 13, 4, 2), OA(96, 25, 4, 2),
OA(100, 21, 5, 2) and OA(128, 17, 8, 2).
}
\usage{
oa_diffscheme(r, q, ncol = 0, randomize = FALSE)
}
\arguments{
  \item{r}{the rows of the scheme: a power of the prime of q, at least q,
    with GF(r) in the catalogue, or r = 6, 12 for q = 3, r = 12, 24 for
    q = 4 and r = 20 for q = 5.}
  \item{q}{the number of symbols: a prime or a prime power of the catalogue.}
  \item{ncol}{the number of columns; 0 or 1 (or any smaller number) asks for
    all r + 1 columns.}
  \item{randomize}{relabels symbols, keeps the run order: \code{TRUE} to relabel the symbols of every column by a
    random permutation drawn from R's generator.}
}
\value{
An integer matrix of rq rows and \code{ncol} columns holding the symbols
0, ..., q-1.
}
\references{
Bose, R. C. and Bush, K. A. (1952). Orthogonal arrays of strength two and
three. \emph{Annals of Mathematical Statistics} 23, 508--524.

Hedayat, A. S., Sloane, N. J. A. and Stufken, J. (1999).
\emph{Orthogonal Arrays: Theory and Applications}, chapter 6. Springer,
New York.
}
\seealso{\code{\link{oa_construct}}, \code{\link{oa_bosebush}}, \code{\link{oa_choose}}}
\examples{
dim(oa_diffscheme(12, 4))
oa_strength(oa_diffscheme(20, 5), 5)
}
