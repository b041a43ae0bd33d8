\name{oa_linear}
\alias{oa_linear}
\alias{oa_linear_generators}
\title{Linear Orthogonal Arrays of Strength 3 and More}
\description{
Builds the linear (regular) array OA(q^m, k, q, t): its q^m runs are all
combinations of m base factors A, B, C, \dots over GF(q), and each column is
a linear combination of them, taken from a stored set of vectors of
GF(q)^m in which every t are linearly independent, so that every t columns
show every t-tuple of symbols q^(m-t) times.  The sets are the best known
here for each (q, t, m): the normal rational curve and single-word
fractions (m = t), the points off a hyperplane (two levels, strength 3:
2^(m-1) columns), the hyperoval (q + 2 columns in q^3 runs, q even) and the
elliptic quadric of PG(3, q) (q^2 + 1 columns in q^4 runs), the 56-cap of
PG(5, 3), Zetterberg's codes (17 and 65 two-level columns of strength 4),
a 33-column two-level set of strength 4 in 1024 runs, the binary Golay
code (OA(2048, 23, 2, 6)) and its extension (OA(4096, 24, 2, 7)), the
ternary Golay code (OA(243, 11, 3, 4)) and its extension
(OA(729, 12, 3, 5)), sets from a seeded computer search (the 20-cap of
PG(4, 3), the 41-cap of PG(4, 4), 23 two-level columns of strength 4 in 512
runs, caps of PG(4, q) for q = 5, 7, 8, 9, \dots), and the
parity extension raising a two-level strength 2r to 2r + 1.

\code{oa_linear_generators} gives each column's generator in the letters of
the base factors.
}
\usage{
oa_linear(tm, q, ncol = 0, randomize = FALSE)
oa_linear_generators(tm, q, ncol = 0)
}
\arguments{
  \item{tm}{100 t + m: the strength t, at least 3, and the number of base
    factors m, t <= m <= 26 (the array has q^m runs); 304 asks for strength
    3 in q^4 runs.}
  \item{q}{the number of symbols: a prime or a prime power of the catalogue.}
  \item{ncol}{the number of columns; 0 or 1 asks for all of them.}
  \item{randomize}{\code{TRUE} to relabel the symbols of every column by a
    random permutation drawn from R's generator.}
}
\details{
The runs are in lexicographic order of the base factors, the first factor
slowest.  The first m columns are the base factors themselves (the full
factorial in standard order); the others follow in the order of the stored
set, each scaled so that its first nonzero coefficient is 1.

A generator lists the base factors with a nonzero coefficient in
alphabetical order, each followed by its coefficient as an exponent when it
is not 1.  Over a prime field GF(p) the exponent is the integer: over GF(3)
\code{"AB^2C"} is the column A + 2B + C.  Over GF(p^n), n >= 2, it is the
power of the primitive element x of the field's polynomial (symbol p is x):
\code{x}, \code{x2}, \code{x3}, \dots stand for x, x^2, x^3, \dots.  Over
GF(4) (x^2 = x + 1; symbols 0, 1, 2 = x, 3 = x^2) \code{"AB^xC^x2"} is
A + xB + x^2 C; over GF(8) and GF(9) the exponents run to x6 and x7.

In the registry (\code{\link{oa_families}}, \code{\link{oa_construct}}) the
family's extra integer is \code{tm}, as here and in \code{oagen linear TM Q}.
}
\value{
\code{oa_linear}: an integer matrix of q^m rows and \code{ncol} columns
holding the symbols 0, \dots, q-1.  \code{oa_linear_generators}: a
character vector with one generator per column, its attribute
\code{"source"} the column set in words.
}
\references{
Bose, R. C. (1947). Mathematical theory of the symmetrical factorial design.
\emph{Sankhya} 8, 107--166.

Hill, R. (1973). On the largest size of cap in S(5, 3). \emph{Atti della
Accademia Nazionale dei Lincei} 54, 378--384.

Golay, M. J. E. (1949). Notes on digital coding. \emph{Proceedings of the
IRE} 37, 657.

Hedayat, A. S., Sloane, N. J. A. and Stufken, J. (1999).
\emph{Orthogonal Arrays: Theory and Applications}, chapters 4 and 5.
Springer, New York.
}
\seealso{\code{\link{oa_design}}, \code{\link{oa_choose}}, \code{\link{oa_construct}}}
\examples{
dim(oa_linear(304, 3))             # OA(81, 10, 3, 3)
oa_linear_generators(404, 2)       # the 2^(5-1) fraction: E = ABCD
oa_strength(oa_linear(405, 3), 3)  # the ternary Golay array, strength 4
}
