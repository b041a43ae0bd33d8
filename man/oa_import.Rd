\name{oa_import}
\alias{oa_import}
\title{Read an Exported Design Back}
\description{
Reads a design that \code{\link{oa_export}} wrote back into an experiment:
its factor names and level labels in their order, the blocks, the
responses, the run order and the plan.
}
\usage{
oa_import(file, responses = NULL)
}
\arguments{
  \item{file}{the name of the CSV file.}
  \item{responses}{for a file without its plan file: the names of the
    columns that are responses (the others but \code{Blocks} and the run
    columns are factors).}
}
\details{
\code{oa_export} writes, next to a file named by a string, the plan file
\code{paste0(file, ".plan")}: a CSV file with the level labels of every
factor in their order, the response columns with their types, the number of
blocks, the plan (the record of \code{summary}) and, when the design file
leaves it out (\code{run.order = FALSE}), the run order.  With it, the
experiment read back is the one written, in files of labels as of codes,
its numeric responses to the 15 significant digits that
\code{\link[utils]{write.csv}} writes.
A plan file whose number of runs or columns does not fit the design file
(left from another design) is ignored with a warning.

Without the plan file the columns \code{run.no},
\code{run.no.in.std.order} and \code{rep} give the run order, the columns
named in \code{responses} are read by \code{\link{type.convert}}, and every
other column is a factor whose levels are its values sorted (numbers by
value, strings byte by byte); the plan then holds the runs, the factors,
their levels and the strength counted on the runs.
}
\value{
An experiment: a data frame of class \code{c("oa_experiment",
"data.frame")} with the attributes \code{"run.order"} and \code{"plan"}.
}
\seealso{\code{\link{oa_export}}, \code{\link{oa_experiment}}}
\examples{
e <- oa_design(4, 3, seed = 3, factor.names = list(temp = c("low", "mid", "high"),
                                                 time = c(10, 20, 30),
                                                 catalyst = c("Pt", "Pd", "Ni"),
                                                 stirring = c("slow", "medium", "fast")))
e$yield <- c(71, 74, 69, 80, 77, 73, 70, 75, 78)
file <- tempfile(fileext = ".csv")
oa_export(e, file)
back <- oa_import(file)
identical(back, e)
summary(back)
unlink(c(file, paste0(file, ".plan")))
}
