\name{oa_design}
\alias{oa_design}
\title{An Orthogonal-Array Experiment for a Number of Factors}
\description{
Builds, of the constructions \code{\link{oa_choose}} lists for
\code{factors} factors at \code{levels} levels and strength
\code{strength} with the fewest runs (or exactly \code{nruns}), the
\code{factors} columns of least aberration: the design with the fewest
runs the package can give, its main effects as little aliased with
interactions as its columns allow.  Selection, construction and the
relabelling of the symbols run in one call of the library; factor names,
level labels, a random run order and replicates are then added as
\code{\link{oa_experiment}} adds them, all drawn from one random stream.
}
\usage{
oa_design(factors, levels, strength = 2, randomize = TRUE,
          factor.names = NULL, seed = NULL, replications = 1,
          relabel = FALSE, nruns = NULL, aberration = c("least", "none"),
          blocks = 1)
}
\arguments{
  \item{factors}{the number of factors (columns), at least 1; may be left
    out when \code{factor.names} names the factors.}
  \item{levels}{the number of levels q of every factor (with
    \code{factors}); or a list of levels, one per factor (for example
    \code{c(2, 3, 3, 3)}), served by the level-list selector of
    \code{\link{oa_choose}}: the design is built, verified by the
    mixed-level count and returned with its columns in the order of the
    list.  May be left out when \code{factor.names} is a list of the level
    labels of every factor: their numbers are the levels.}
  \item{strength}{the strength t, at least 1.}
  \item{randomize}{orders the runs, keeps the symbols (see \code{relabel}): \code{TRUE} (the default) to put the runs in a random
    order drawn with \code{\link{sample.int}}; \code{FALSE} keeps the
    standard order of the construction.  The default is the experimenter's
    safeguard against trends over time, as in the other design packages
    for R.}
  \item{factor.names}{\code{NULL} for the integer matrix; a character
    vector of factor names (labels 1, ..., q); or a list, named by the
    factors, whose elements are the level labels of each factor in order
    (\code{NULL} for 1, ..., q).}
  \item{seed}{\code{NULL} to draw from R's current stream (reproducible after
    \code{\link{set.seed}}); a whole number to draw from
    \code{set.seed(seed)} and leave the caller's stream as it was.}
  \item{replications}{the number of complete copies of the design, at least
    1; each copy is a block of its own with its own run order.}
  \item{relabel}{\code{TRUE} to relabel the symbols of every column by a
    random permutation drawn from R's generator (q uniforms per column),
    before the run order is drawn.  Before version 1.0.0 this was what
    \code{randomize = TRUE} did.}
  \item{blocks}{the number of blocks b, 1 (the default) for none.  A
    regular fraction over GF(q) (see \code{\link{oa_aliases}}) with b a
    power of q is split by block generators whose span holds no main effect
    and as few two-factor-interaction components as a search finds (a
    depth-first search over the generators, exhaustive unless it takes more
    than 20000 steps; then the best found by then).  Otherwise the blocks come from spare columns of
    an array the level-list selector of \code{\link{oa_choose}} builds for
    the levels with one more column of b levels, or, when every factor has
    q levels, b = q^m and m is below the strength, with m more columns of q
    levels (a block is a combination of their symbols), whichever takes
    fewer runs; a regular fraction of no more runs (the first columns of a
    Rao-Hamming array for strength 2, of the foldover of Sylvester's
    Hadamard matrix for two levels and strength 3) that generators block is
    taken instead.  Either way every block holds every level of every
    factor equally often; the blocks follow each other in the run order,
    each in its own random order, and \code{summary} says what is
    confounded with them.}
  \item{nruns}{\code{NULL} for the fewest runs; or a run count: the design
    has exactly \code{nruns} runs when any array reaches them (a larger
    construction, a regular fraction, a plan for more factors of the same
    levels, the full factorial, or, when none has that size, replicates of
    the largest run count dividing it), otherwise an error names the
    nearest run counts that work.  More runs lower the aberration:
    \code{oa_design(6, 2, nruns = 16)} is the minimum-aberration
    2^(6-2) of resolution IV with A4 = 3.}
  \item{aberration}{\code{"least"} (the default) chooses the array, its
    columns and the factors' places in it that minimise the generalized
    word-length pattern (Xu and Wu 2001) lexicographically, A3 first (for
    strength 2), then A4, then A5: by a search over the columns of every
    array of the run count (the arrays of equal runs compared, and for a
    list of levels also the plan for as many more factors of its levels as
    keep the runs), pruned by the words a partial choice already has and,
    in regular two-level fractions, by the equivalence of all bases (Chen,
    Sun and Wu 1993).  The plan says what was reached (\code{"least
    aberration A3 = 3.5, A4 = 4.5, A5 = 0 (exact)"}: no columns of the
    arrays tried have a smaller pattern); \code{"(best found)"} when the search stopped at its work budget (some tenths of a second)
    before proving it (in a regular two-level fraction a tabu search from the best set found,
    from the doubled 2^(5-1) of Chen and Cheng 2006 and from the points of the largest weights,
    then goes on as far again).  \code{"none"} keeps the first construction with
    its first columns (the choice of earlier versions).}
}
\value{
Without \code{factor.names}: an integer matrix with one row per run (in run
order) and \code{factors} columns holding the symbols 0, ..., q-1; in the
standard order without relabelling, the same as \code{\link{oa_construct}}
gives for the chosen construction.  Its attributes record what was built:
\code{"construction"} and \code{"int1"} (as in \code{\link{oa_choose}}),
\code{"plan"} (with aberration \code{"least"} or \code{nruns}: \code{columns},
the text above, and \code{replicates}; a run count that only a level
plan reaches gives the plan of a list of levels instead of
\code{"construction"}),
\code{"levels"}, \code{"strength"} (the strength asked for; the design has
at least this strength, see \code{\link{oa_strength}}) and
\code{"run.order"} (a data frame: \code{run.no.in.std.order},
\code{run.no}, \code{rep}).  For one factor the first column of a
two-column design is returned.  For a list of levels the attributes are
\code{"levels"} (one per column), \code{"strength"}, \code{"plan"} (the
plan of \code{\link{oa_choose}}: base array, methods, runs, strength,
columns, replicates, text) and \code{"run.order"}; relabelling draws s uniforms for a column of
s levels.

With \code{blocks}, the matrix carries the attribute \code{"blocks"}, the
block of every run, and its plan the block generators
(\code{plan$blocks}).

With \code{factor.names}: a data frame of factors of class
\code{"oa_experiment"}, levels in the order given (and the factor
\code{Blocks} of levels 1, ..., b for a blocked design), with the attributes
\code{"run.order"} and \code{"plan"} (construction, base array, runs,
factors, levels, strength, relabelling, run order, seed, replications);
\code{print} and \code{summary} show them.

What the chosen construction warns about (for example the
Addelman-Kempthorne design with all its 2q + 1 columns, whose rows agree
in three columns, see \code{\link{oa_triples}}) is signalled as an R
warning of class \code{"oalib_warning"} with the library's text;
\code{\link{suppressWarnings}} silences it and nothing is printed.
}
\references{
Chen, J., Sun, D. X. and Wu, C. F. J. (1993).  A catalogue of two-level
and three-level fractional factorial designs with small runs.
\emph{International Statistical Review}, \bold{61}(1), 131--145.

Xu, H. and Wu, C. F. J. (2001).  Generalized minimum aberration for
asymmetrical fractional factorial designs.  \emph{The Annals of
Statistics}, \bold{29}(4), 1066--1077.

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
\seealso{\code{\link{oa_choose}}, \code{\link{oa_experiment}},
  \code{\link{oa_strength}}, \code{\link{oa_export}}}
\examples{
oa_design(4, 3, randomize = FALSE)
e <- oa_design(levels = 3, seed = 7,
               factor.names = list(temp = c("low", "mid", "high"),
                                   time = c(10, 20, 30),
                                   catalyst = c("Pt", "Pd", "Ni")))
e
summary(e)
oa_strength(e)
# Mixed levels: a 6-level material with two 2-level switches.
m <- oa_design(levels = c(6, 2, 2), seed = 3,
               factor.names = list(material = LETTERS[1:6],
                                   coat = c("no", "yes"), dry = c("air", "oven")))
summary(m)
# Two blocks of four runs for six two-level factors.
b <- oa_design(6, 2, blocks = 2, seed = 5, factor.names = paste0("x", 1:6))
summary(b)
# Least aberration at the fewest runs, and at a run count asked for.
oa_choose(levels = c(2, 3, 3, 3, 3))$columns
summary(oa_design(6, 2, nruns = 16, factor.names = LETTERS[1:6]))
A <- oa_design(6, 5, strength = 3, relabel = TRUE, seed = 1)
dim(A)
oa_strength(A, 5)
}
