\name{oa_nordstrom}
\alias{oa_nordstrom}
\title{The Nordstrom-Robinson Orthogonal Array OA(256, 16, 2, 5)}
\description{
Builds OA(256, 16, 2, 5) from the 256 codewords of the Nordstrom-Robinson
code, a non-linear binary code of length 16 and minimum distance 6 whose
dual distance is also 6: every 5 columns show every 5-tuple 8 times.  Every
linear two-level array of strength 5 with 13 or more columns needs 512
runs.  The codewords are taken from the extended binary Golay code: those
that are zero on an octad, or have two ones there, one of them on its last
coordinate, with the octad's coordinates deleted.  The runs are the
codewords in increasing order, the first column most significant.
}
\usage{
oa_nordstrom(ncol = 0, randomize = FALSE)
}
\arguments{
  \item{ncol}{the number of columns; 0 or 1 asks for all 16.}
  \item{randomize}{\code{TRUE} to relabel the symbols of every column by a
    random permutation drawn from R's generator.}
}
\value{
An integer matrix of 256 rows and \code{ncol} columns holding 0 and 1.
}
\references{
Nordstrom, A. W. and Robinson, J. P. (1967). An optimum nonlinear code.
\emph{Information and Control} 11, 613--616.

Hedayat, A. S., Sloane, N. J. A. and Stufken, J. (1999).
\emph{Orthogonal Arrays: Theory and Applications}, chapter 5. Springer,
New York.
}
\seealso{\code{\link{oa_linear}}, \code{\link{oa_design}}, \code{\link{oa_choose}}}
\examples{
dim(oa_nordstrom())
oa_strength(oa_nordstrom(), 2)
}
