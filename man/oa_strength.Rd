\name{oa_strength}
\alias{oa_strength}
\title{Strength of an Array}
\description{
Finds by exhaustive counting the highest strength t of an array over the
symbols 0, ..., q-1: every choice of t columns shows every t-tuple of
symbols in the same number of rows, N / q^t.  For mixed levels, column j
with s_j levels, every t columns j1, ..., jt must show every combination of
their levels N / (s_j1 ... s_jt) times.  The check climbs from strength 0
(all symbols lie in their columns' levels) upwards and stops at the first
strength that fails.
}
\usage{
oa_strength(A, q, verbose = FALSE, levels = NULL, threads = 1)
}
\arguments{
  \item{A}{the design, one row per run, with at least one row and one
    column and no \code{NA}; what users hold is accepted (see Details).}
  \item{q}{the number of symbols of every column, a whole number 0 or more.
    Give \code{q} or \code{levels}, not both.}
  \item{levels}{\code{NULL}, or the number of levels of every column (one
    number for all, or one per column).  With neither \code{q} nor
    \code{levels}, the levels are the \code{"levels"} attribute of a design
    from \code{\link{oa_design}}, or else read from the design (see
    Details).  Equal levels take the symmetric check and its reports, as
    \code{q} does; unequal ones the mixed-level check.}
  \item{threads}{the number of worker threads that share the column
    combinations: 1 (the default, as R packages use one core unless asked),
    up to 1024, or 0 for one per hardware thread (every core, as
    \command{oagen verify} uses without \option{--threads}).  Threads the
    system cannot start leave the work to those that start.  The result and
    every line of the report are the same for every number of threads.}
  \item{verbose}{\code{TRUE} to print the report of every strength that
    holds and of the first that fails: the first unbalanced tuple (columns
    and symbols counted from 0), a row count that is not a multiple of q^t,
    or too few columns.  The mixed-level report names the columns of the
    first unbalanced combination and its level counts.}
}
\details{
An integer or numeric matrix holds codes.  They are read as 1-based, and
shifted to 0, ..., q-1, when the smallest value of every column is 1;
otherwise as they are (0-based), so that a symbol outside 0, ..., q-1 stays
visible to the check.  The levels of a column of codes are its largest
code plus one.  An integer matrix is passed on after one scan for its
smallest value (and, when that is 1, one more to see that every column
holds a 1); a double matrix is checked for whole numbers first.

Everything else holds labels: the columns of a data frame (factors,
strings, numbers or logicals) and of a character or logical matrix are
coded 0, 1, ... by their levels in order: a factor's declared levels
(an unused level counts, and then the column is unbalanced), the sorted
distinct values of the other columns.  An experiment from
\code{\link{oa_design}} or \code{\link{oa_experiment}} is checked by its
factors: its blocks and the responses added to it are left out.
}
\value{
The highest strength that holds, as an integer; -1 when a symbol lies
outside 0, ..., q-1.  With \code{verbose = FALSE} nothing is printed, not
even the warning that a check needs very many comparisons; with
\code{verbose = TRUE} that warning and the progress lines of a long check
are part of the report.
}
\references{
Rao, C. R. (1947).  Factorial experiments derivable from combinatorial
arrangements of arrays.  \emph{Supplement to the Journal of the Royal
Statistical Society}, \bold{9}(1), 128--139.

Hedayat, A. S., Sloane, N. J. A. and Stufken, J. (1999).
\emph{Orthogonal Arrays: Theory and Applications}.  Springer Series in
Statistics.  New York: Springer.
}
\seealso{\code{\link{oa_gwlp}}, \code{\link{oa_agree}}, \code{\link{oa_triples}}, \code{\link{oa_design}},
  \code{\link{oa_experiment}}, \code{\link{oa_export}}}
\examples{
A <- oa_bose(3)
oa_strength(A, 3)
oa_strength(A + 1)
e <- oa_experiment(A, list(temp = c("low", "mid", "high"), time = 1:3,
                           catalyst = c("Pt", "Pd", "Ni"), stir = NULL))
oa_strength(e)
m <- oa_design(levels = c(2, 3, 3, 3), randomize = FALSE)
oa_strength(m, verbose = TRUE)
oa_strength(oa_bose(16), 16, threads = 2)
oa_strength(A, 3, verbose = TRUE)
A[1, 1] <- 1
oa_strength(A, 3)
}
