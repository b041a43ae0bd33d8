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

#include <array>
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
  // (n, c; 1) difference matrix: n x c codes of the abelian group
  // Z_m1 x ... x Z_mr (levels = n, the moduli Table::moduli, mixed-radix
  // codes with m1 most significant) in which every difference of two
  // columns runs over the group once; first row and column zero.
  differenceMatrix,
  // (m, k; 1, 1; u) quasi-difference matrix: (m + 2u) x k codes of an
  // abelian group of order m and the blank m (levels = m + 1); each column
  // holds u blanks, each row at most one, and for any two columns the
  // differences over the rows where both are filled run over the group
  // once.  The group is Z_m unless Table::moduli names its factors (as for
  // differenceMatrix).
  quasiDifferenceMatrix,
  // (m, k; s) class difference matrix: s^2 m x k codes i m + g of a class
  // i < s and an element g of an abelian group of order m (levels = s m;
  // the group as for quasiDifferenceMatrix); for any two columns, any
  // classes i, i' and any element d exactly one row holds class i in the
  // first, class i' in the second and elements differing by d.
  classDifferenceMatrix,
  // Two orthogonal Latin squares of order n side by side: n x 2n symbols
  // 0 ... n-1 (levels = n), square one in columns 0 ... n-1.
  latinPair,
  // OA(rows, s_1 ... s_cols) of strength 2, a mixed array: rows x cols
  // symbols, column j over 0 ... s_j - 1, s_j the number of its distinct
  // symbols (columnLevels); levels = the largest s_j.
  mixedArray,
};

struct Table {
  Kind kind;
  int rows;
  int cols;
  int levels;         // the entries lie in 0 ... levels-1
  const int *entries; // rows x cols, row by row
  const char *source; // where the object comes from and what re-creates it
  int strength = 0;   // independentColumns: the t of the set; 0 for the other kinds
  std::array<int, 5> moduli{}; // the difference matrices' groups: m1 ... mr, then zeros
};

// Every tabulated object, kinds grouped, in the table's order.
const std::vector<Table> &all();

// The objects of one kind, in the table's order.
std::vector<const Table *> ofKind(Kind kind);

// The object of that kind and size over levels symbols, or nullptr.
const Table *find(Kind kind, int rows, int cols, int levels);

// The entries as a matrix.
matrix<int> toMatrix(const Table &table);

// Kind::mixedArray: the level s_j of each column, 1 + its largest symbol.
std::vector<int> columnLevels(const Table &table);

} // namespace tabulated
} // namespace oalib

#endif
