// MixedArray: a design whose columns may have different numbers of levels.
// Column j of A holds the symbols 0 ... levels[j]-1.  The methods of this
// folder take such arrays and return new ones; each states the strength it
// keeps.
#ifndef OALIB_MIXED_MIXEDARRAY_H
#define OALIB_MIXED_MIXEDARRAY_H

#include <cstdint>
#include <string>
#include <vector>

#include "base/matrix.h"

namespace oalib {
namespace mixed {

struct MixedArray {
  matrix<int> A;           // N x k
  std::vector<int> levels; // k entries, the symbol count of each column
};

// Returns when m is a well-formed mixed array: one level count (at least 1)
// per column, every symbol of column j in 0 ... levels[j]-1; otherwise throws
// std::invalid_argument naming the first fault ("Symbol 3 in run 5 of column
// 2 lies outside its 3 levels.").  Every method of this folder that takes
// arrays checks them with it before it reads them.
void checkArray(const MixedArray &m);

// An uninitialized N x k matrix for a method's result, its bytes admitted
// first (base/admission.h: MemoryRefused "The mixed array needs ...").
matrix<int> newMatrix(std::uint64_t N, std::uint64_t k);

// The q-level array A as a mixed array (every column at q levels), A copied
// as it is (its symbols unchecked); throws only std::bad_alloc.
MixedArray symmetric(const matrix<int> &A, int q);

// The full factorial of levels (every combination once, the last column
// fastest): strength k.  Throws std::invalid_argument for an empty list, a
// level below 2, or more than 2147483647 runs.
MixedArray fullFactorial(const std::vector<int> &levels);

// The columns cols of m, in that order (repeats allowed); throws
// std::invalid_argument for a column outside m or an empty list.
MixedArray selectColumns(const MixedArray &m, const std::vector<int> &cols);

// The level list in exponent form, runs of equal neighbours collected:
// {2, 3, 3, 3} gives "2^1 3^3" ("" for an empty list); throws only
// std::bad_alloc.
std::string levelText(const std::vector<int> &levels);

// "(0, 4, 7)": a column list for messages ("()" when empty); throws only
// std::bad_alloc.
std::string columnText(const std::vector<int> &cols);

} // namespace mixed
} // namespace oalib

#endif
