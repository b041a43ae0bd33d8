#include "construct/tabulated.h"

#include <algorithm>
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
constexpr int scheme12[12][12] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2},
    {0, 0, 0, 1, 0, 2, 2, 2, 1, 1, 1, 2}, {0, 0, 1, 2, 2, 0, 1, 2, 0, 1, 2, 1},
    {0, 1, 0, 2, 2, 1, 2, 0, 2, 0, 1, 1}, {0, 1, 2, 0, 1, 2, 0, 2, 0, 2, 1, 1},
    {0, 1, 2, 1, 2, 0, 0, 1, 2, 1, 0, 2}, {0, 1, 2, 2, 0, 2, 1, 1, 1, 0, 2, 0},
    {0, 2, 1, 0, 2, 0, 2, 1, 1, 2, 1, 0}, {0, 2, 1, 1, 0, 2, 1, 0, 2, 2, 0, 1},
    {0, 2, 1, 2, 1, 1, 0, 2, 1, 0, 0, 2}, {0, 2, 2, 1, 1, 1, 2, 0, 0, 1, 2, 0}};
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

// ---- mixed arrays -----------------------------------------------------------
// OA(36, 6^3 ...): the runs are the cells (r, c) of a Latin square L of order
// 6, the 6-level columns r, c and L(r, c), and the other columns pairwise
// orthogonal functions on the cells balanced in every row, column and
// symbol class, found by the ordered search of scripts/search-36.cpp (L
// drawn from std::mt19937(SEED), SEED 0 the Cayley table of S3); OA(36,
// 6^2 ...) the same with the row and column alone as 6-level columns.
// OA(36, 6^3 3^7): search-36 0 7 6
constexpr int array36x6p3x3p7[36][10] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 4, 0, 0, 1, 1, 1, 1, 1}, {0, 2, 2, 1, 1, 0, 0, 1, 2, 2},
    {0, 3, 5, 1, 1, 2, 2, 2, 1, 1}, {0, 4, 1, 2, 2, 2, 2, 0, 2, 2}, {0, 5, 3, 2, 2, 1, 1, 2, 0, 0},
    {1, 0, 1, 0, 1, 0, 2, 2, 0, 1}, {1, 1, 2, 0, 2, 1, 2, 0, 1, 2}, {1, 2, 4, 1, 2, 0, 1, 2, 2, 0},
    {1, 3, 3, 1, 0, 2, 0, 0, 1, 0}, {1, 4, 0, 2, 0, 2, 1, 1, 2, 1}, {1, 5, 5, 2, 1, 1, 0, 1, 0, 2},
    {2, 0, 5, 1, 2, 1, 1, 0, 2, 1}, {2, 1, 1, 1, 2, 2, 0, 1, 0, 0}, {2, 2, 0, 2, 1, 1, 2, 0, 1, 0},
    {2, 3, 4, 2, 0, 0, 2, 1, 0, 2}, {2, 4, 3, 0, 1, 0, 1, 2, 1, 2}, {2, 5, 2, 0, 0, 2, 0, 2, 2, 1},
    {3, 0, 4, 2, 2, 2, 0, 2, 1, 2}, {3, 1, 3, 2, 1, 0, 0, 0, 2, 1}, {3, 2, 5, 0, 0, 2, 1, 0, 0, 2},
    {3, 3, 1, 0, 1, 1, 1, 1, 2, 0}, {3, 4, 2, 1, 0, 1, 2, 2, 0, 0}, {3, 5, 0, 1, 2, 0, 2, 1, 1, 1},
    {4, 0, 3, 1, 0, 1, 2, 1, 2, 2}, {4, 1, 0, 1, 1, 2, 1, 2, 0, 2}, {4, 2, 1, 2, 0, 1, 0, 2, 1, 1},
    {4, 3, 2, 2, 2, 0, 1, 0, 0, 1}, {4, 4, 5, 0, 2, 0, 0, 1, 1, 0}, {4, 5, 4, 0, 1, 2, 2, 0, 2, 0},
    {5, 0, 2, 2, 1, 2, 1, 1, 1, 0}, {5, 1, 5, 2, 0, 0, 2, 2, 2, 0}, {5, 2, 3, 0, 2, 2, 2, 1, 0, 1},
    {5, 3, 0, 0, 2, 1, 0, 2, 2, 2}, {5, 4, 4, 1, 1, 1, 0, 0, 0, 1}, {5, 5, 1, 1, 0, 0, 1, 0, 1, 2}};
// OA(36, 6^3 2^1 3^3): search-36 1 3 4
constexpr int array36x6p3x2p1x3p3[36][7] = {
    {0, 0, 0, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 1, 1}, {0, 2, 4, 1, 1, 0, 2},
    {0, 3, 2, 1, 2, 1, 0}, {0, 4, 5, 0, 2, 2, 2}, {0, 5, 3, 1, 1, 2, 1},
    {1, 0, 1, 1, 2, 0, 1}, {1, 1, 5, 0, 1, 0, 1}, {1, 2, 2, 0, 0, 2, 0},
    {1, 3, 3, 0, 2, 2, 2}, {1, 4, 4, 1, 1, 1, 0}, {1, 5, 0, 1, 0, 1, 2},
    {2, 0, 5, 1, 0, 2, 0}, {2, 1, 3, 1, 2, 1, 0}, {2, 2, 1, 1, 1, 2, 2},
    {2, 3, 4, 0, 0, 1, 1}, {2, 4, 0, 0, 2, 0, 2}, {2, 5, 2, 0, 1, 0, 1},
    {3, 0, 3, 0, 1, 1, 2}, {3, 1, 0, 1, 1, 2, 0}, {3, 2, 5, 0, 2, 1, 1},
    {3, 3, 1, 1, 0, 0, 2}, {3, 4, 2, 1, 0, 2, 1}, {3, 5, 4, 0, 2, 0, 0},
    {4, 0, 4, 1, 2, 2, 1}, {4, 1, 2, 1, 2, 0, 2}, {4, 2, 3, 0, 0, 0, 0},
    {4, 3, 0, 0, 1, 2, 1}, {4, 4, 1, 0, 1, 1, 0}, {4, 5, 5, 1, 0, 1, 2},
    {5, 0, 2, 0, 1, 1, 2}, {5, 1, 4, 0, 0, 2, 2}, {5, 2, 0, 1, 2, 1, 1},
    {5, 3, 5, 1, 1, 0, 0}, {5, 4, 3, 1, 0, 0, 1}, {5, 5, 1, 0, 2, 2, 0}};
// OA(36, 6^2 3^5 2^2), the 6-level columns the row and column, the 3-level
// ones balanced in the symbol classes of S3's Cayley table too: search-36 2 5 0 2
constexpr int array36x6p2x3p5x2p2[36][9] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 1, 1, 1, 0, 0}, {0, 2, 1, 1, 0, 0, 1, 1, 1},
    {0, 3, 1, 1, 2, 2, 2, 0, 1}, {0, 4, 2, 2, 1, 1, 2, 1, 1}, {0, 5, 2, 2, 2, 2, 0, 1, 0},
    {1, 0, 1, 2, 0, 1, 2, 0, 0}, {1, 1, 1, 0, 2, 2, 0, 1, 1}, {1, 2, 2, 2, 2, 1, 0, 0, 0},
    {1, 3, 2, 1, 1, 0, 1, 1, 0}, {1, 4, 0, 0, 1, 2, 1, 0, 1}, {1, 5, 0, 1, 0, 0, 2, 1, 1},
    {2, 0, 2, 2, 1, 2, 1, 1, 1}, {2, 1, 2, 1, 1, 0, 2, 0, 0}, {2, 2, 0, 1, 2, 2, 2, 0, 0},
    {2, 3, 0, 0, 2, 1, 0, 1, 1}, {2, 4, 1, 0, 0, 0, 0, 1, 0}, {2, 5, 1, 2, 0, 1, 1, 0, 1},
    {3, 0, 2, 0, 2, 0, 2, 0, 1}, {3, 1, 1, 2, 2, 0, 1, 1, 0}, {3, 2, 1, 0, 1, 1, 2, 1, 1},
    {3, 3, 0, 2, 0, 2, 1, 0, 0}, {3, 4, 2, 1, 0, 2, 0, 0, 1}, {3, 5, 0, 1, 1, 1, 0, 1, 0},
    {4, 0, 1, 1, 1, 2, 0, 1, 0}, {4, 1, 0, 2, 0, 2, 2, 1, 1}, {4, 2, 0, 2, 1, 0, 0, 0, 1},
    {4, 3, 2, 0, 0, 1, 2, 1, 0}, {4, 4, 1, 1, 2, 1, 1, 0, 0}, {4, 5, 2, 0, 2, 0, 1, 0, 1},
    {5, 0, 0, 1, 2, 1, 1, 1, 1}, {5, 1, 2, 1, 0, 1, 0, 0, 1}, {5, 2, 2, 0, 0, 2, 1, 1, 0},
    {5, 3, 1, 2, 1, 0, 0, 0, 1}, {5, 4, 0, 2, 2, 0, 2, 1, 0}, {5, 5, 1, 0, 1, 2, 2, 0, 0}};
// OA(36, 6^2 3^4 2^9): search-36 9 4 0 2
constexpr int array36x6p2x3p4x2p9[36][15] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1}, {0, 2, 1, 0, 1, 2, 1, 1, 1, 0, 0, 0, 1, 1, 1},
    {0, 3, 1, 2, 2, 0, 0, 1, 1, 0, 1, 1, 0, 0, 1}, {0, 4, 2, 1, 2, 1, 1, 0, 1, 1, 0, 1, 0, 1, 0}, {0, 5, 2, 2, 0, 2, 1, 1, 0, 1, 1, 0, 1, 0, 0},
    {1, 0, 1, 2, 0, 2, 0, 0, 0, 1, 1, 1, 1, 1, 1}, {1, 1, 2, 1, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1}, {1, 2, 1, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 3, 0, 0, 2, 1, 1, 1, 0, 1, 1, 0, 1, 0, 0}, {1, 4, 2, 0, 1, 2, 0, 1, 1, 0, 1, 1, 0, 0, 1}, {1, 5, 0, 2, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0},
    {2, 0, 0, 2, 2, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1}, {2, 1, 2, 2, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {2, 2, 2, 0, 2, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1},
    {2, 3, 1, 0, 0, 2, 1, 0, 1, 1, 0, 1, 0, 1, 0}, {2, 4, 1, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 0, 0}, {2, 5, 0, 1, 0, 1, 0, 1, 1, 0, 1, 1, 0, 0, 1},
    {3, 0, 1, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0, 1, 0}, {3, 1, 1, 0, 0, 1, 1, 0, 1, 0, 1, 1, 1, 0, 0}, {3, 2, 0, 1, 0, 2, 1, 1, 0, 1, 0, 1, 0, 0, 1},
    {3, 3, 2, 2, 1, 1, 0, 0, 1, 1, 0, 0, 1, 0, 1}, {3, 4, 0, 2, 2, 2, 0, 1, 0, 0, 0, 1, 1, 1, 0}, {3, 5, 2, 0, 2, 0, 1, 0, 0, 0, 1, 0, 0, 1, 1},
    {4, 0, 2, 1, 2, 2, 1, 0, 1, 0, 1, 1, 1, 0, 0}, {4, 1, 1, 2, 2, 0, 1, 1, 0, 1, 0, 1, 0, 0, 1}, {4, 2, 2, 2, 0, 1, 0, 1, 1, 1, 1, 0, 0, 1, 0},
    {4, 3, 0, 1, 1, 2, 1, 0, 0, 0, 1, 0, 0, 1, 1}, {4, 4, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 1}, {4, 5, 1, 0, 1, 1, 0, 1, 0, 0, 0, 1, 1, 1, 0},
    {5, 0, 2, 0, 1, 1, 1, 1, 0, 1, 0, 1, 0, 0, 1}, {5, 1, 0, 0, 2, 2, 0, 1, 1, 1, 1, 0, 0, 1, 0}, {5, 2, 0, 2, 1, 0, 1, 0, 1, 0, 1, 1, 1, 0, 0},
    {5, 3, 2, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0}, {5, 4, 1, 2, 0, 1, 1, 0, 0, 0, 1, 0, 0, 1, 1}, {5, 5, 1, 1, 2, 2, 0, 0, 1, 1, 0, 0, 1, 0, 1}};

constexpr const char *searchedArraySource = "the first array of the ordered search of "
                                            "scripts/search-36.cpp, arguments beside its entries";

// MixedSchemes.TablesAreWhatTheSearchFinds re-runs the search and compares.
constexpr const char *searchedSchemeSource = "the first D(r, r, s) of the ordered backtracking search of "
                                             "tests/cpp/test_mixed_schemes.cpp (searchSquareScheme)";

template <std::size_t R, std::size_t C>
constexpr Table differenceScheme(int s, const int (&entries)[R][C], const char *source) {
  return {Kind::differenceScheme, static_cast<int>(R), static_cast<int>(C), s, &entries[0][0], source};
}

// levels: the largest level of a column (the others follow from the entries).
template <std::size_t R, std::size_t C>
constexpr Table mixedArray(int levels, const int (&entries)[R][C], const char *source) {
  return {Kind::mixedArray, static_cast<int>(R), static_cast<int>(C), levels, &entries[0][0], source};
}

} // namespace

// Kinds grouped; within a kind the order in which the planner tries them.
const std::vector<Table> &all() {
  static const std::vector<Table> tables = {
      differenceScheme(3, scheme6, searchedSchemeSource),
      differenceScheme(3, scheme12, searchedSchemeSource),
      differenceScheme(4, scheme12over4, searchedSchemeSource),
      differenceScheme(5, scheme20over5, searchedSchemeSource),
      mixedArray(6, array36x6p3x3p7, searchedArraySource),
      mixedArray(6, array36x6p3x2p1x3p3, searchedArraySource),
      mixedArray(6, array36x6p2x3p5x2p2, searchedArraySource),
      mixedArray(6, array36x6p2x3p4x2p9, searchedArraySource),
  };
  return tables;
}

std::vector<const Table *> ofKind(Kind kind) {
  std::vector<const Table *> found;
  for (const Table &t : all())
    if (t.kind == kind)
      found.push_back(&t);
  return found;
}

const Table *find(Kind kind, int rows, int cols, int levels) {
  for (const Table &t : all())
    if (t.kind == kind && t.rows == rows && t.cols == cols && t.levels == levels)
      return &t;
  return nullptr;
}

matrix<int> toMatrix(const Table &t) {
  const std::uint64_t rows = static_cast<std::uint64_t>(t.rows), cols = static_cast<std::uint64_t>(t.cols);
  matrix<int> M(rows, cols, uninitialized);
  for (std::uint64_t i = 0; i < rows; ++i)
    for (std::uint64_t j = 0; j < cols; ++j)
      M(i, j) = t.entries[i * cols + j];
  return M;
}

std::vector<int> columnLevels(const Table &t) {
  std::vector<int> levels(static_cast<std::size_t>(t.cols), 1);
  for (int i = 0; i < t.rows; ++i)
    for (int j = 0; j < t.cols; ++j)
      levels[j] = std::max(levels[j], t.entries[static_cast<std::size_t>(i) * t.cols + j] + 1);
  return levels;
}

} // namespace tabulated
} // namespace oalib
