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
    \code{\link{oa_addelkempn}}: OA(2q^n, 2(q^n-1)/(q-1)-1, q, 2).
}
\code{\link{oa_construct}} selects a construction by its name and
\code{\link{oa_randomize}} relabels the symbols of any design.  Every design is
an integer matrix with one row per run and one column per factor; with
\code{randomize = TRUE} the symbols of every column are permuted at random,
reproducibly after \code{\link{set.seed}}.

\code{\link{oa_choose}} lists the constructions that serve a number of
factors at a number of levels and a strength, and \code{\link{oa_design}}
builds the smallest of them.  \code{\link{oa_strength}},
\code{\link{oa_agree}} and \code{\link{oa_triples}} verify any design.
}
\examples{
A <- oa_bose(3)
A
table(A[, 1], A[, 2])
}
