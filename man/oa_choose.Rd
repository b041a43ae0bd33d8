\name{oa_choose}
\alias{oa_choose}
\title{The Constructions That Serve a Number of Factors or a List of Levels}
\description{
Lists every construction of the registry (\code{\link{oa_families}}) that
gives at least \code{factors} columns at \code{levels} levels with
strength at least \code{strength}, fewest runs first.  At equal run counts
the higher strength comes first (a strength-3 array such as the foldover
OA(8, 4, 2, 3) shows every combination of any three columns equally
often); then the order of the registry: Bose, Bush, Bose-Bush, Bose-Bush
with lambda, the Addelman-Kempthorne designs, Rao-Hamming, Hadamard
(Plackett-Burman), foldover and Bush's extension, except that Rao-Hamming
comes before Bose-Bush with lambda when \code{levels} is not a prime (of
the tied arrays, these repeat fewer column triples, see
\code{\link{oa_triples}}); then the smaller extra integer.  The first row is the design \code{\link{oa_design}} builds.
Rao-Hamming arrays are listed from n = 3 (n = 2 is Bose's array), and the
Hadamard and foldover arrays with the smallest order N that reaches
\code{factors}.

With a list of levels, one per factor (\code{levels = c(2, 3, 3, 3)}, the
number of factors left out or equal to its length), the level-list
selector finds the plan with the fewest runs: the full factorial, the
symmetric constructions with their columns collapsed (an s-level column
into an s'-level one, s' dividing s) or expanded (a q^m-level column into
(q^m - 1)/(q - 1) q-level columns), the Addelman-Kempthorne arrays with
their two halves as a 2-level column, developed difference schemes (Bose
and Bush 1952; Hedayat, Sloane and Stufken 1999, ch. 6), and products of
designs for the prime-power parts of the levels merged back into each
factor, or for the prime-power parts of only some factors (OA(36, 6^2 3^3)
as OA(2, 2^1) times OA(18, 6^1 3^4), one 6-level factor split).  Strength 3 and above is kept only by the full factorial, the
symmetric constructions of that strength with collapsing, and the
products.

Both forms ask one selector: \code{oa_choose(k, q, strength = t)} and
\code{oa_choose(levels = rep(q, k), strength = t)} give the same plan.
Where the level-list selector finds fewer runs than every construction,
or answers where none does (\code{q} no prime power, more factors than
the constructions of that strength give), \code{oa_choose(k, q)} returns
its plan, as for the list of levels, and \code{\link{oa_design}} builds
it.  The search works on the distinct levels and their counts, so a list
of 20000 factors is planned about as fast as the same request by number.
}
\usage{
oa_choose(factors, levels, strength = 2, max_runs = NULL, nruns = NULL,
          aberration = c("least", "none"))
}
\arguments{
  \item{factors}{the number of factors (columns), at least 1; may be left
    out with a list of levels.}
  \item{levels}{the number of levels q of every factor: a prime or a prime
    power of the catalogue of Galois fields; or a list of levels, one per
    factor, each at least 2 (any whole numbers: 6, 10, 12 ... too).}
  \item{strength}{the strength t, at least 1; strength 3 is reached by
    Bush's arrays, their extension for q a power of 2 and the two-level
    foldovers, strengths above 3 by Bush's OA(q^t, q+1, q, t) alone.}
  \item{max_runs}{\code{NULL}, or the most runs a listed design may have.}
  \item{nruns}{\code{NULL}, or a run count: for factors at q levels the
    constructions whose runs divide it, with the \code{replicates} that
    make it; for a list of levels the plan of exactly \code{nruns} runs
    (see \code{\link{oa_design}}).  A run count nothing reaches is an error
    naming the nearest run counts that work.}
  \item{aberration}{for a list of levels: \code{"least"} (the default)
    for the plan whose columns have the least aberration (the arrays are
    built to be searched), \code{"none"} for the plan with the fewest runs
    alone, nothing built; see \code{\link{oa_design}}.}
}
\value{
A data frame with one row per construction and the columns
\code{construction} (the name \code{\link{oa_construct}} takes),
\code{int1} (lambda for \code{"bosebushl"}, the strength for
\code{"busht"}, the exponent for \code{"addelkempn"}, n for
\code{"raohamming"}, N for \code{"hadamard"} and \code{"foldover"}, 0 for
the others),
\code{runs} and \code{max_columns} (the most columns the construction
gives).  Only designs whose run count fits in an R integer are listed.
When the level-list selector has fewer runs, or no construction fits
while it has a plan, the plan's data frame described below.  When neither
answers, an error tells why: too few factors for the strength, a number
of levels that is not a prime power or whose field is not catalogued,
more factors than any construction gives, or (with \code{max_runs}) the
fewest runs there are.

For a list of levels: a data frame of one row, \code{levels} (the list in
exponent form, e.g. \code{"2^1 3^7"}), \code{runs}, \code{strength},
\code{base} (the array the methods start from) and \code{methods} (the
methods applied to it, separated by \code{"; "}), with the plan itself as
the attribute \code{"plan"}: a list of \code{levels}, \code{base},
\code{methods} (a character vector, in order), \code{runs},
\code{strength} and \code{text} (the plan in lines).  With
\code{aberration = "least"} or \code{nruns} the data frame has the column
\code{columns} too (\code{"least aberration A3 = 3.5, A4 = 4.5, A5 = 0
(exact)"}), and the plan \code{columns}, \code{replicates} and a last line
of \code{text}, \code{"columns: ..."}; the plan may then start from a
wider array than the fewest-run plan (OA(18, 2^1 3^7) for 2^1 3^4).  With
\code{aberration = "none"} nothing is built.
A list no method reaches is an error that names the smallest full
factorial.
}
\references{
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

Rao, C. R. (1947).  Factorial experiments derivable from combinatorial
arrangements of arrays.  \emph{Supplement to the Journal of the Royal
Statistical Society}, \bold{9}(1), 128--139.

Plackett, R. L. and Burman, J. P. (1946).  The design of optimum
multifactorial experiments.  \emph{Biometrika}, \bold{33}(4), 305--325.

Hedayat, A. S., Sloane, N. J. A. and Stufken, J. (1999).
\emph{Orthogonal Arrays: Theory and Applications}.  Springer Series in
Statistics.  New York: Springer.
}
\seealso{\code{\link{oa_design}}, \code{\link{oa_families}}}
\examples{
oa_choose(7, 3)
oa_choose(6, 5, strength = 3)
oa_choose(11, 2, max_runs = 16)
try(oa_choose(3, 6))
# A 2-level switch with seven 3-level settings: L18.
oa_choose(levels = c(2, 3, 3, 3, 3, 3, 3, 3))
cat(attr(oa_choose(levels = c(6, 2, 2)), "plan")$text)
}
