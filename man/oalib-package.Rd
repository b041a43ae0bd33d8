\name{oalib-package}
\alias{oalib-package}
\alias{oalib}
\docType{package}
\title{Orthogonal Arrays from Galois Field Constructions}
\description{
An orthogonal array OA(N, k, q, t) is an N x k matrix over the symbols
0, ..., q-1 in which every choice of t columns shows every t-tuple of symbols
equally often.  The package builds such arrays by the classical algebraic
constructions over tabulated Galois fields GF(q), q a prime or a prime power
of the built-in catalogue:
\itemize{
  \item \code{\link{oa_bose}}: OA(q^2, q+1, q, 2);
  \item \code{\link{oa_bush}}, \code{\link{oa_busht}}: OA(q^t, q+1, q, t);
  \item \code{\link{oa_bosebush}}: OA(2q^2, 2q, q, 2) for q a power of 2, and
    \code{\link{oa_bosebushl}}: OA(lambda q^2, lambda q, q, 2);
  \item \code{\link{oa_addelkemp}}, \code{\link{oa_addelkemp3}},
    \code{\link{oa_addelkempn}}: OA(2q^n, 2(q^n-1)/(q-1)-1, q, 2);
  \item \code{\link{oa_raohamming}}: OA(q^n, (q^n-1)/(q-1), q, 2);
  \item \code{\link{oa_hadamard}}: the Plackett-Burman OA(N, N-1, 2, 2), and
    \code{\link{oa_foldover}}: OA(2N, N, 2, 3);
  \item \code{\link{oa_bushext}}: OA(q^3, q+2, q, 3) for q a power of 2;
  \item \code{\link{oa_diffscheme}}: OA(rq, r+1, q, 2) from a difference
    scheme;
  \item \code{\link{oa_linear}}: the linear OA(q^m, k, q, t) of strength 3
    and more, with \code{\link{oa_linear_generators}} for its generators;
  \item \code{\link{oa_nordstrom}}: the Nordstrom-Robinson OA(256, 16, 2, 5).
}
\code{\link{oa_families}} lists them with their admissible parameters.
\code{\link{oa_construct}} selects a construction by its name and
\code{\link{oa_randomize}} relabels the symbols of any design.  Every design is
an integer matrix with one row per run and one column per factor; with
\code{randomize = TRUE} the symbols of every column are permuted at random,
reproducibly after \code{\link{set.seed}}.

\code{\link{oa_choose}} lists the constructions that serve a number of
factors at a number of levels and a strength, and \code{\link{oa_design}}
builds the smallest of them.  \code{\link{oa_strength}},
\code{\link{oa_agree}} and \code{\link{oa_triples}} verify any design.
\code{\link{oa_experiment}} turns an array into an experiment: factor
names and level labels, a randomized run order reproducible from a seed,
replicates, and the plan it came from; \code{\link{oa_export}} writes it
to a CSV file.  The vignette, \code{vignette("oalib", package = "oalib")},
walks from a list of factors to a checked, randomized, labelled design.

Orthogonal arrays are Rao's (1947) generalization of the main-effect plans
of Plackett and Burman (1946): in an array of strength 2 every main effect
is estimated free of every other.  Hedayat, Sloane and Stufken (1999) survey
the theory and the constructions.
}
\references{
Rao, C. R. (1947).  Factorial experiments derivable from combinatorial
arrangements of arrays.  \emph{Supplement to the Journal of the Royal
Statistical Society}, \bold{9}(1), 128--139.

Bose, R. C. (1938).  On the application of the properties of Galois
fields to the problem of construction of hyper-Graeco-Latin squares.
\emph{Sankhya}, \bold{3}(4), 323--338.

Bush, K. A. (1952).  Orthogonal arrays of index unity.  \emph{The Annals
of Mathematical Statistics}, \bold{23}(3), 426--434.

Bose, R. C. and Bush, K. A. (1952).  Orthogonal arrays of strength two
and three.  \emph{The Annals of Mathematical Statistics}, \bold{23}(4),
508--524.

Addelman, S. and Kempthorne, O. (1961).  Some main-effect plans and
orthogonal arrays of strength two.  \emph{The Annals of Mathematical
Statistics}, \bold{32}(4), 1167--1176.

Plackett, R. L. and Burman, J. P. (1946).  The design of optimum
multifactorial experiments.  \emph{Biometrika}, \bold{33}(4), 305--325.

Hedayat, A. S., Sloane, N. J. A. and Stufken, J. (1999).
\emph{Orthogonal Arrays: Theory and Applications}.  Springer Series in
Statistics.  New York: Springer.
}
\seealso{\code{\link{oa_design}}, \code{\link{oa_experiment}}, \code{\link{oa_strength}},
  \code{vignette("oalib", package = "oalib")}}
\examples{
A <- oa_bose(3)
A
table(A[, 1], A[, 2])
}
