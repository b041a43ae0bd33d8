\name{oa_export}
\alias{oa_export}
\title{Write a Design to a CSV File}
\description{
Writes a design, one line per run in run order, in the format of
\code{\link[utils]{write.csv}}: a header line of quoted names, quoted
strings, no row names.  \code{\link{oa_import}} reads it back into the
experiment, with the plan file written next to it;
\code{\link[utils]{read.csv}} reads it as a data frame.  Written with
\code{codes = TRUE} and without responses it is a bare array of 0-based
symbols with a header line, as the command line's \code{oagen verify} reads
it.
}
\usage{
oa_export(design, file, codes = FALSE, run.order = !codes, plan = TRUE, ...)
}
\arguments{
  \item{design}{an experiment from \code{\link{oa_experiment}}, or any
    matrix or data frame with one row per run.}
  \item{file}{a file name or a connection, as \code{write.csv} takes.  A
    failed write (a full disk, \file{/dev/full}) is an error; a file is
    written under a temporary name beside it and takes its name only when
    complete, so that a failure leaves the old file, or none, in place.}
  \item{codes}{\code{FALSE} to write the level labels; \code{TRUE} to write
    every factor's 0-based symbols instead (see Codes and labels).  The
    blocks and the responses of an experiment (the columns added to it) are
    written as they are either way.}
  \item{run.order}{\code{TRUE} to put the columns \code{run.no} and
    \code{run.no.in.std.order} (and \code{rep} when there are several
    replicates) first, from the \code{"run.order"} attribute; a design
    without one is in standard order.  Leave it \code{FALSE} for a file of
    codes that \code{oagen verify} is to read.}
  \item{plan}{\code{TRUE} to write, when \code{design} is an experiment and
    \code{file} a file name, the plan file \code{paste0(file, ".plan")}
    that \code{\link{oa_import}} reads: the level labels in their order, the
    responses, the blocks and the plan.}
  \item{...}{passed to \code{write.csv}, for example \code{fileEncoding}.}
}
\value{
The data frame written, invisibly.  The factors keep their names; unnamed
matrix columns are called \code{V1}, \code{V2}, ...
}
\section{Codes and labels}{
Numbers are codes: an integer or numeric matrix holds whole numbers, read
as 1-based when the smallest value of every column is 1 and as they are
(0-based) otherwise; a column has its largest code plus one levels.
Everything else is labels: every column of a data frame (factor, character,
logical or numeric) and every column of a character or logical matrix is
coded 0, 1, ... by its levels in order: a factor's levels as declared (an
unused level still counts), the sorted distinct values of any other column
(numbers by value, strings byte by byte, \code{FALSE} before \code{TRUE}).
\code{NA} is refused.  So \code{oa_strength(oa_import(file))} gives the
strength of the design written, whatever its labels.  A file read with
\code{read.csv} has the run columns first (and the responses last), which
\code{\link{oa_strength}} would count as factors: the factor columns alone
have the design's strength.
}
\seealso{\code{\link{oa_import}}, \code{\link{oa_experiment}}, \code{\link{oa_strength}}}
\examples{
e <- oa_experiment(oa_bose(3), list(temp = c("low", "mid", "high"),
                                    time = c(10, 20, 30),
                                    catalyst = c("Pt", "Pd", "Ni"),
                                    stirring = c("slow", "medium", "fast")),
                   seed = 1)
file <- tempfile(fileext = ".csv")
oa_export(e, file)
readLines(file, 3)
back <- oa_import(file)
oa_strength(back)
oa_strength(read.csv(file)[names(e)])
oa_export(e, file, codes = TRUE)
read.csv(file)
unlink(c(file, paste0(file, ".plan")))
}
