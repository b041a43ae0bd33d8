\name{oa_hadamard}
\alias{oa_hadamard}
\alias{oa_foldover}
\title{Two-Level Arrays from Hadamard Matrices (Plackett-Burman and Foldover)}
\description{
\code{oa_hadamard} builds the Plackett-Burman array OA(N, ncol, 2, 2) with up
to N - 1 columns: the normalized Hadamard matrix of order N with its constant
column dropped, +1 written 0 and -1 written 1.  \code{oa_foldover} builds
OA(2N, ncol, 2, 3) with up to N columns: the rows of the Hadamard matrix and
of its negative.  The matrices come from Sylvester's construction (N a power
of 2), Paley's two constructions (N = q + 1 for a prime power q = 3 mod 4,
N = 2(q + 1) for q = 1 mod 4), Williamson's construction (orders 92, 116 and
156), the Goethals-Seidel array of four circulants (orders 172, 188, 236,
260, 268, 292, 372, 452, 476, 508 and 532) and Kronecker products of these; the orders they reach are
multiples of 4, the first missed being 324.
}
\usage{
oa_hadamard(N, ncol = 0, randomize = FALSE)
oa_foldover(N, ncol = 0, randomize = FALSE)
}
\arguments{
  \item{N}{the order of the Hadamard matrix, a multiple of 4 that the
    constructions above reach.}
  \item{ncol}{the number of columns; 0 or 1 (or any smaller number) asks for
    all of them (N - 1 for \code{oa_hadamard}, N for \code{oa_foldover}).}
  \item{randomize}{relabels symbols, keeps the run order: \code{TRUE} to relabel the symbols of every column by a
    random permutation drawn from R's generator.}
}
\value{
An integer matrix of N (\code{oa_hadamard}) or 2N (\code{oa_foldover}) rows
and \code{ncol} columns holding the symbols 0 and 1.
}
\references{
Sylvester, J. J. (1867). Thoughts on inverse orthogonal matrices,
simultaneous sign-successions, and tessellated pavements in two or more
colours. \emph{Philosophical Magazine} 34, 461--475.

Paley, R. E. A. C. (1933). On orthogonal matrices. \emph{Journal of
Mathematics and Physics} 12, 311--320.

Williamson, J. (1944). Hadamard's determinant theorem and the sum of four
squares. \emph{Duke Mathematical Journal} 11, 65--81.

Goethals, J. M. and Seidel, J. J. (1967). Orthogonal matrices with zero
diagonal. \emph{Canadian Journal of Mathematics} 19, 1001--1010.

Turyn, R. J. (1974). Hadamard matrices, Baumert-Hall units, four-symbol
sequences, pulse compression, and surface wave encodings. \emph{Journal of
Combinatorial Theory, Series A} 16, 313--333.

Plackett, R. L. and Burman, J. P. (1946). The design of optimum
multifactorial experiments. \emph{Biometrika} 33, 305--325.

Hedayat, A. S., Sloane, N. J. A. and Stufken, J. (1999).
\emph{Orthogonal Arrays: Theory and Applications}. Springer, New York.
}
\seealso{\code{\link{oa_construct}}, \code{\link{oa_choose}}}
\examples{
oa_hadamard(12)
dim(oa_foldover(12))
}
