// The tabulated objects: every matrix a construction or the planner reads
// from a table instead of computing it (the difference schemes, the
// Goethals-Seidel quadruples and the column sets of linear arrays of our own
// searches; arrays and further schemes join them here).
// It is the registry's second table: the records' texts, the constructions
// and the planner all read it, so an object is added in this one place.
//
// Each entry is a rows x cols matrix of codes 0 ... levels-1 with the kind
// that says how to read it, and its source: the construction or the
// deterministic search (with the test or script that re-runs it) that it
// came from.  A test checks every entry of each kind by its defining
// property.
#ifndef OALIB_CONSTRUCT_TABULATED_H
#define OALIB_CONSTRUCT_TABULATED_H

#include <string>
#include <vector>

#include "base/matrix.h"

namespace oalib {
namespace tabulated {

enum class Kind {
  // D(r, c, s): r x c element codes of GF(s) (levels = s) in which every
  // difference of two columns runs over GF(s) r/s times; first row and
  // column zero.
  differenceScheme,
  // Four +-1 sequences of length n (4 x n codes, levels = 2: 0 for +1, 1 for
  // -1) whose periodic autocorrelations add to zero at every nonzero shift:
  // the first rows of the circulants of a Goethals-Seidel array, a Hadamard
  // matrix of order 4n (construct/detail/goethals_seidel.h).
  goethalsSeidel,
  // m x k element codes of GF(q) (levels = q): column j is a vector of
  // GF(q)^m, coordinate i in row i, and every `strength` columns are
  // linearly independent (the column sets of the linear arrays,
  // construct/linearsets.h).
  independentColumns,
};

struct Table {
  Kind kind;
  int rows;
  int cols;
  int levels;         // the entries lie in 0 ... levels-1
  const int *entries; // rows x cols, row by row
  const char *source; // where the object comes from and what re-creates it
  int strength = 0;   // independentColumns: the t of the set; 0 for the other kinds
};

// Every tabulated object, kinds grouped, in the table's order.
const std::vector<Table> &all();

// The objects of one kind, in the table's order.
std::vector<const Table *> ofKind(Kind kind);

// The object of that kind and size over levels symbols, or nullptr.
const Table *find(Kind kind, int rows, int cols, int levels);

// The entries as a matrix.
matrix<int> toMatrix(const Table &table);

} // namespace tabulated
} // namespace oalib

#endif
