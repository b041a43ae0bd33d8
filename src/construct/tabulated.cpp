/*
 * Holds difference schemes as constant integer grids and serves them through one list of
 * descriptors. Each descriptor records the dimensions, the number of levels, the source text and a
 * pointer into its grid, so listing or searching copies no entries. The list is built on the first
 * call of all(); ofKind and find scan it and hand back pointers into it, and toMatrix makes a
 * separate copy of the entries that a caller may change.
 */
#include "construct/tabulated.h"

#include <cstddef>
#include <cstdint>

namespace oalib {
namespace tabulated {

namespace {

// ---- difference schemes ----------------------------------------------------
// Row by row: over GF(3) for r = 6 and 12, over GF(4) (codes added as bits,
// x = 2) for r = 12 (a generalized Hadamard matrix GH(4, 3)) and over GF(5)
// for r = 20 (GH(5, 4)).
constexpr int scheme6[6][6] = {{0, 0, 0, 0, 0, 0}, {0, 0, 1, 1, 2, 2}, {0, 1, 0, 2, 1, 2},
                           {0, 1, 2, 0, 2, 1}, {0, 2, 1, 2, 0, 1}, {0, 2, 2, 1, 1, 0}};
// Differences are taken mod 3 and hit each value 12/3 = 4 times. Columns 1 and 2, for example,
// differ by 0 in rows 0, 1, 2 and 11, by 1 in rows 4, 8, 9 and 10, and by 2 in rows 3, 5, 6 and 7.
constexpr int scheme12[12][12] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2},
    {0, 0, 0, 1, 0, 2, 2, 2, 1, 1, 1, 2}, {0, 0, 1, 2, 2, 0, 1, 2, 0, 1, 2, 1},
    {0, 1, 0, 2, 2, 1, 2, 0, 2, 0, 1, 1}, {0, 1, 2, 0, 1, 2, 0, 2, 0, 2, 1, 1},
    {0, 1, 2, 1, 2, 0, 0, 1, 2, 1, 0, 2}, {0, 1, 2, 2, 0, 2, 1, 1, 1, 0, 2, 0},
    {0, 2, 1, 0, 2, 0, 2, 1, 1, 2, 1, 0}, {0, 2, 1, 1, 0, 2, 1, 0, 2, 2, 0, 1},
    {0, 2, 1, 2, 1, 1, 0, 2, 1, 0, 0, 2}, {0, 2, 2, 1, 1, 1, 2, 0, 0, 1, 2, 0}};
// Subtraction here is XOR, not arithmetic mod 4: columns 1 and 2 hold the pairs (0,0), (1,2),
// (2,3) and (3,1) three times each, giving 0, 3, 1 and 2 three times each.
constexpr int scheme12over4[12][12] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3},
    {0, 0, 0, 2, 2, 2, 3, 3, 3, 1, 1, 1},
    {0, 1, 2, 1, 2, 3, 0, 1, 3, 0, 2, 3},
    {0, 1, 2, 2, 3, 1, 1, 3, 0, 2, 3, 0},
    {0, 1, 2, 3, 1, 2, 3, 0, 1, 3, 0, 2},
    {0, 2, 3, 0, 1, 3, 1, 2, 3, 2, 0, 1},
    {0, 2, 3, 1, 3, 0, 2, 3, 1, 0, 1, 2},
    {0, 2, 3, 3, 0, 1, 3, 1, 2, 1, 2, 0},
    {0, 3, 1, 0, 3, 2, 2, 1, 0, 3, 2, 1},
    {0, 3, 1, 2, 0, 3, 0, 2, 1, 1, 3, 2},
    {0, 3, 1, 3, 2, 0, 1, 0, 2, 2, 1, 3}};
constexpr int scheme20over5[20][20] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4},
    {0, 0, 0, 0, 2, 2, 2, 2, 4, 4, 4, 4, 1, 1, 1, 1, 3, 3, 3, 3},
    {0, 0, 0, 0, 3, 3, 3, 3, 1, 1, 1, 1, 4, 4, 4, 4, 2, 2, 2, 2},
    {0, 1, 2, 3, 0, 1, 2, 4, 0, 1, 3, 4, 0, 2, 3, 4, 1, 2, 3, 4},
    {0, 1, 2, 3, 1, 0, 4, 2, 1, 0, 4, 3, 2, 0, 4, 3, 3, 4, 1, 2},
    {0, 1, 2, 3, 2, 4, 0, 1, 4, 3, 1, 0, 3, 4, 2, 0, 2, 1, 4, 3},
    {0, 1, 2, 3, 4, 2, 1, 0, 3, 4, 0, 1, 4, 3, 0, 2, 4, 3, 2, 1},
    {0, 2, 4, 1, 0, 4, 1, 3, 0, 3, 4, 2, 2, 3, 1, 4, 3, 1, 2, 0},
    {0, 2, 4, 1, 1, 3, 0, 4, 2, 4, 3, 0, 4, 1, 2, 3, 1, 3, 0, 2},
    {0, 2, 4, 1, 3, 1, 4, 0, 4, 2, 0, 3, 1, 4, 3, 2, 0, 2, 1, 3},
    {0, 2, 4, 1, 4, 0, 3, 1, 3, 0, 2, 4, 3, 2, 4, 1, 2, 0, 3, 1},
    {0, 3, 1, 4, 0, 2, 3, 4, 4, 3, 2, 1, 2, 1, 3, 0, 4, 0, 1, 2},
    {0, 3, 1, 4, 2, 0, 4, 3, 3, 4, 1, 2, 1, 2, 0, 3, 1, 2, 4, 0},
    {0, 3, 1, 4, 3, 4, 0, 2, 1, 2, 3, 4, 0, 3, 2, 1, 0, 4, 2, 1},
    {0, 3, 1, 4, 4, 3, 2, 0, 2, 1, 4, 3, 3, 0, 1, 2, 2, 1, 0, 4},
    {0, 4, 3, 2, 1, 4, 2, 3, 3, 1, 2, 0, 2, 4, 0, 1, 0, 3, 1, 4},
    {0, 4, 3, 2, 2, 3, 1, 4, 0, 2, 1, 3, 0, 1, 4, 2, 3, 0, 4, 1},
    {0, 4, 3, 2, 3, 2, 4, 1, 2, 0, 3, 1, 1, 0, 2, 4, 4, 1, 3, 0},
    {0, 4, 3, 2, 4, 1, 3, 2, 1, 3, 0, 2, 4, 2, 1, 0, 1, 4, 0, 3}};

// MixedSchemes.TablesAreWhatTheSearchFinds re-runs the search and compares.
constexpr const char *searchedSchemeSource = "the first D(r, r, s) of the ordered backtracking search of "
                                             "tests/cpp/test_mixed_schemes.cpp (searchSquareScheme)";

// R and C are deduced from the array argument, so the recorded size cannot drift from the grid.
template <std::size_t R, std::size_t C>
constexpr Table differenceScheme(int s, const int (&entries)[R][C], const char *source) {
  // The pointer stays valid because the grids have static storage; strength and moduli keep their
  // zero defaults.
  return {Kind::differenceScheme, static_cast<int>(R), static_cast<int>(C), s, &entries[0][0], source};
}

} // namespace

// Kinds grouped; within a kind the order in which the planner tries them.
const std::vector<Table> &all() {
  static const std::vector<Table> tables = {
      differenceScheme(3, scheme6, searchedSchemeSource),
      differenceScheme(3, scheme12, searchedSchemeSource),
      differenceScheme(4, scheme12over4, searchedSchemeSource),
      differenceScheme(5, scheme20over5, searchedSchemeSource),
  };
  return tables;
}

// The pointers refer to elements of the constant static list, which never reallocates. The result
// is empty when no entry has the kind.
std::vector<const Table *> ofKind(Kind kind) {
  std::vector<const Table *> found;
  for (const Table &t : all())
    if (t.kind == kind)
      found.push_back(&t);
  return found;
}

// Levels must be part of the key: two schemes are 12 x 12, one over 3 levels and one over 4. The
// first match in table order wins.
const Table *find(Kind kind, int rows, int cols, int levels) {
  for (const Table &t : all())
    if (t.kind == kind && t.rows == rows && t.cols == cols && t.levels == levels)
      return &t;
  return nullptr;
}

matrix<int> toMatrix(const Table &t) {
  const std::uint64_t rows = static_cast<std::uint64_t>(t.rows), cols = static_cast<std::uint64_t>(t.cols);
  // The cells start without values, so the loops below must write every one.
  matrix<int> M(rows, cols, uninitialized);
  for (std::uint64_t i = 0; i < rows; ++i)
    for (std::uint64_t j = 0; j < cols; ++j)
      M(i, j) = t.entries[i * cols + j];
  return M;
}

} // namespace tabulated
} // namespace oalib
