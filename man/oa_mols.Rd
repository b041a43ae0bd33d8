\name{oa_mols}
\alias{oa_mols}
\title{Orthogonal Arrays of Index One from Orthogonal Latin Squares}
\description{
Builds OA(q^2, ncol, q, 2) of index one for any order q >= 2: every two
columns show every pair of symbols exactly once, so the columns beyond the
first two (the row and column index of the squares) are ncol - 2 mutually
orthogonal Latin squares of order q.  At a prime power q it is Bose's plane
with q + 1 columns (\code{\link{oa_bose}}).  Otherwise it is the product
(MacNeish 1922) of such planes and of tabulated bases: a (12, 6; 1)
difference matrix over Z2 x Z6 gives 7 columns at q = 12 (Johnson, Dulmage
and Mendelsohn 1961), two orthogonal Latin squares of order 10 give 4
columns at q = 10 (Parker 1959), a (15, 5; 1) difference matrix over Z15 6
columns at q = 15, difference matrices whose rows are closed under a
multiplier of the group (and a permutation of the columns) 6 columns at
q = 39, 7 at q = 33 and 35 and 8 at q = 24, one over GF(4) x Z7 whose rows
are closed, up to translations, under the multiplier (w, 2) (w primitive in
GF(4)) swapping three pairs of columns 7 at q = 28, one over Z3 x Z7 whose
rows are closed under cycling five columns 7 at q = 21, one over
GF(16) x Z3 whose rows are closed under the Frobenius map x -> x^2 with
negation in Z3, cycling four columns, 6 at q = 48, a difference matrix
over Z7 with two classes of symbols (its 28 rows, developed over Z7, give
OA(196, 6, 14, 2) with Z7 acting on the symbols in two orbits; the rows are
closed under swapping the classes, multiplying by 2 and cycling the six
columns) 6 columns at q = 14, and a
quasi-difference matrix with three infinite points (Bose, Shrikhande and
Parker 1960) 4 columns at q = 18; quasi-difference matrices over GF(p) whose
rows are closed under multiplication by the subgroup of order u of GF(p)* (u
the number of infinite points) give 6 columns at q = 36 and 46, and 8 at
q = 50 (from a V(6, 7) vector in GF(43), Mills 1977); those with one
infinite point closed under a multiplier of order 3 that also cycles three
columns give 5 columns at q = 38 and 6 at q = 20, and those over
Z3 x Z7 and Z3 x Z11 closed under a multiplier that also swaps two pairs of
columns 5 at q = 22 and 34, and one over Z3 x Z11 with nine infinite points
closed under a multiplier of order 5 that also cycles the five columns 5 at
q = 42, and those over Z5 x Z5 and Z3 x Z7 with five infinite points closed
under cycling five columns 5 at q = 30 and 6 at q = 26.  All are found by
computer searches kept with the package's source repository (some use the
SAT solver CaDiCaL).  Up to q = 255, Wilson's construction (Wilson 1974)
joins them: from OA(t^2, k + 1, t, 2) with one column truncated to u symbols
and index-one arrays of orders m, m + 1 and u it builds k columns at q = m t
+ u (two truncated columns: m t + u + v), which gives 6 columns at q = 51
and 54, 8 at q = 57 and 7 at q = 58.  Every q has at least 3 columns.  The
product takes the fewest columns of its factors: 6 at q = 60 = 5 x 12.
}
\usage{
oa_mols(q, ncol = 0, randomize = FALSE)
}
\arguments{
  \item{q}{the order of the squares, the number of symbols, at least 2.}
  \item{ncol}{the number of columns; 0 or 1 (or any smaller number) asks for
    every column built at q.}
  \item{randomize}{\code{TRUE} to relabel the symbols of every column by a
    random permutation drawn from R's generator.}
}
\value{
An integer matrix of q^2 rows and \code{ncol} columns holding the symbols
0, ..., q-1.
}
\references{
MacNeish, H. F. (1922). Euler squares. \emph{Annals of Mathematics} 23,
221--227.

Parker, E. T. (1959). Orthogonal Latin squares. \emph{Proceedings of the
National Academy of Sciences} 45, 859--862.

Bose, R. C., Shrikhande, S. S. and Parker, E. T. (1960). Further results
on the construction of mutually orthogonal Latin squares and the falsity
of Euler's conjecture. \emph{Canadian Journal of Mathematics} 12,
189--203.

Wilson, R. M. (1974). Concerning the number of mutually orthogonal Latin
squares. \emph{Discrete Mathematics} 9, 181--198.

Mills, W. H. (1977). Some mutually orthogonal Latin squares.
\emph{Congressus Numerantium} 19, 473--487.

Johnson, D. M., Dulmage, A. L. and Mendelsohn, N. S. (1961). Orthomorphisms
of groups and orthogonal Latin squares I. \emph{Canadian Journal of
Mathematics} 13, 356--372.
}
\seealso{\code{\link{oa_construct}}, \code{\link{oa_bose}}, \code{\link{oa_choose}}}
\examples{
dim(oa_mols(12))
oa_strength(oa_mols(10), 10)
}
