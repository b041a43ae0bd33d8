// The R-side helpers: copying a design into an R integer matrix and
// relabelling its symbols with R's random-number generator.
#ifndef OALIB_RINTERFACE_OARUTILS_H
#define OALIB_RINTERFACE_OARUTILS_H

#include <Rcpp.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/matrix.h"
#include "facade/COrthogonalArray.h"
#include "select/levels.h"
#include "select/selector.h"

namespace oarutils {

// Rcpp's not_a_matrix, worded the way this library words it.
class not_a_matrix : public Rcpp::not_a_matrix {
public:
  const char *what() const noexcept override { return "not a matrix"; }
};

// Rows and columns of an R matrix, read from its "dim" attribute; an object
// without a matrix "dim" raises not_a_matrix.
struct MatrixShape {
  int rows;
  int cols;
};
MatrixShape matrixShape(SEXP object);

// Copies the row-major design into the column-major target: cell (i, j) goes
// to position i + nrow * j.  A target of another shape is replaced by a new
// integer matrix of the design's shape; one of the same shape is reused.  An
// R allocation failure travels as Rcpp::LongjumpException.
void convertToIntegerMatrix(const oalib::matrix<int> &A, Rcpp::IntegerMatrix &target);

// The elements of an R integer vector; an NA raises std::runtime_error
// with naText.  The storage type is the caller's to check.
std::vector<int> integerVector(SEXP values, const char *naText);

// Replaces, column by column, each symbol s by the rank of draw s among q
// uniforms drawn from R's generator (q draws per column, in column order;
// equal draws rank in draw order), with buffers sized by the largest symbol
// present, not by q (random/detail/symbolranks.h).  Refuses, before any draw and
// leaving the matrix unchanged: an object that is not a matrix
// (not_a_matrix), a negative q (std::bad_alloc), a cell outside 0 ... q-1
// (std::runtime_error) and buffers that cannot fit (oalib::MemoryRefused
// "The randomization needs ..."); polls pollCancel per block of draws
// (oalib::Cancelled: the matrix then partly relabelled).
void randomizeOA(Rcpp::IntegerMatrix &A, int q);

// The bytes randomizeOA allocates for a design of rows rows whose largest
// symbol is top - 1 (top = q for a design of every symbol); throws nothing.
std::uint64_t randomizationBytes(std::uint64_t top, std::uint64_t rows);

// Declares to oa what an R builder allocates while its design is held: the
// R matrix (an int per cell) and, when randomize, randomizeOA's buffers for
// q symbols; throws nothing.
void expectRCopy(oalib::COrthogonalArray &oa, int q, bool randomize);

// A character vector of texts (R allocation errors long-jump).
SEXP strings(const std::vector<std::string> &texts);

// A named R list of count columns, column j named names[j], of type
// types[j] and length n, its cells to be set; the caller protects it.
// Raises R's allocation errors: call it under Rcpp::unwindProtect.
SEXP columnList(const char *const names[], const SEXPTYPE types[], int count, R_xlen_t n);

// The candidates as a named R list of columns construction (character),
// int1, runs and max_columns (integers), then, when replicates is given (one
// count per candidate), replicates; built under Rcpp::unwindProtect.
SEXP candidateList(const std::vector<oalib::select::Candidate> &list, const std::vector<int> *replicates = nullptr);

// A level plan as a named R list: levels (integer), base (character),
// methods (character, in order), runs and strength (integers), then, when
// columns is given, columns (character) and replicates (integer), and last
// text; built under Rcpp::unwindProtect.
SEXP planList(const oalib::select::LevelPlan &plan, const std::string &text, const std::string *columns = nullptr,
              int replicates = 1);

} // namespace oarutils

#endif
