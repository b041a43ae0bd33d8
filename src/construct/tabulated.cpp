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

// MixedSchemes.TablesAreWhatTheSearchFinds re-runs the search and compares.
constexpr const char *searchedSchemeSource = "the first D(r, r, s) of the ordered backtracking search of "
                                             "tests/cpp/test_mixed_schemes.cpp (searchSquareScheme)";

// ---- difference matrices and orthogonal Latin squares -----------------------
// The bases of the Latin-square family (construct/mols.h).

// (12, 6; 1) over Z2 x Z6: dm 6 1 100000 2 6
constexpr int dm12[12][6] = {
    {0, 0, 0, 0, 0, 0},
    {0, 1, 11, 8, 3, 7},
    {0, 2, 10, 11, 1, 3},
    {0, 3, 5, 1, 7, 2},
    {0, 4, 3, 10, 9, 6},
    {0, 5, 8, 2, 11, 9},
    {0, 6, 7, 4, 2, 1},
    {0, 7, 2, 6, 4, 10},
    {0, 8, 1, 9, 6, 5},
    {0, 9, 6, 5, 10, 11},
    {0, 10, 4, 3, 5, 8},
    {0, 11, 9, 7, 8, 4}};

// (15, 5; 1) over Z15: dm 5 1 200000 15
constexpr int dm15[15][5] = {
    {0, 0, 0, 0, 0},
    {0, 1, 9, 6, 7},
    {0, 2, 12, 4, 14},
    {0, 3, 8, 9, 12},
    {0, 4, 3, 13, 2},
    {0, 5, 1, 3, 8},
    {0, 6, 10, 1, 13},
    {0, 7, 5, 10, 6},
    {0, 8, 14, 7, 9},
    {0, 9, 6, 2, 11},
    {0, 10, 11, 14, 5},
    {0, 11, 13, 12, 4},
    {0, 12, 4, 8, 1},
    {0, 13, 7, 5, 3},
    {0, 14, 2, 11, 10}};

// (11, 4; 1, 1; 3) over Z11, 11 the blank (order 14): qdm 11 4 3 1 100000
constexpr int qdm11[17][4] = {
    {11, 0, 10, 1},
    {11, 0, 7, 0},
    {11, 0, 9, 5},
    {0, 11, 4, 10},
    {0, 11, 5, 8},
    {0, 11, 3, 0},
    {0, 6, 11, 5},
    {0, 3, 11, 9},
    {0, 10, 11, 2},
    {0, 0, 6, 11},
    {0, 5, 8, 11},
    {0, 7, 0, 11},
    {0, 8, 10, 4},
    {0, 4, 1, 1},
    {0, 9, 9, 7},
    {0, 2, 7, 6},
    {0, 1, 2, 3}};

// (15, 4; 1, 1; 3) over Z15, 15 the blank (order 18): qdm 15 4 3 1 100000
constexpr int qdm15[21][4] = {
    {15, 0, 10, 10},
    {15, 0, 14, 13},
    {15, 0, 1, 3},
    {0, 15, 4, 5},
    {0, 15, 13, 6},
    {0, 15, 0, 10},
    {0, 14, 15, 11},
    {0, 12, 15, 2},
    {0, 11, 15, 13},
    {0, 1, 1, 15},
    {0, 4, 7, 15},
    {0, 5, 2, 15},
    {0, 2, 11, 3},
    {0, 9, 5, 8},
    {0, 3, 10, 7},
    {0, 6, 14, 12},
    {0, 10, 8, 4},
    {0, 7, 9, 14},
    {0, 0, 6, 0},
    {0, 13, 3, 9},
    {0, 8, 12, 1}};

// (19, 4; 1, 1; 3) over Z19, 19 the blank (order 22): qdm 19 4 3 1 100000
constexpr int qdm19[25][4] = {
    {19, 0, 10, 5},
    {19, 0, 2, 15},
    {19, 0, 3, 6},
    {0, 19, 15, 11},
    {0, 19, 18, 4},
    {0, 19, 14, 13},
    {0, 1, 19, 9},
    {0, 8, 19, 15},
    {0, 4, 19, 5},
    {0, 6, 4, 19},
    {0, 2, 16, 19},
    {0, 13, 17, 19},
    {0, 12, 11, 3},
    {0, 11, 1, 10},
    {0, 14, 8, 18},
    {0, 18, 0, 1},
    {0, 15, 7, 7},
    {0, 10, 10, 8},
    {0, 0, 12, 14},
    {0, 3, 9, 16},
    {0, 9, 6, 12},
    {0, 16, 2, 6},
    {0, 7, 3, 0},
    {0, 5, 13, 2},
    {0, 17, 5, 17}};

// (23, 4; 1, 1; 3) over Z23, 23 the blank (order 26): qdm 23 4 3 1 100000
constexpr int qdm23[29][4] = {
    {23, 0, 8, 13},
    {23, 0, 3, 17},
    {23, 0, 11, 12},
    {0, 23, 7, 6},
    {0, 23, 22, 19},
    {0, 23, 18, 1},
    {0, 0, 23, 4},
    {0, 14, 23, 0},
    {0, 11, 23, 17},
    {0, 10, 1, 23},
    {0, 1, 6, 23},
    {0, 19, 17, 23},
    {0, 6, 12, 16},
    {0, 17, 13, 15},
    {0, 8, 9, 7},
    {0, 9, 19, 9},
    {0, 15, 5, 12},
    {0, 12, 4, 13},
    {0, 16, 16, 11},
    {0, 22, 8, 2},
    {0, 7, 11, 22},
    {0, 2, 14, 10},
    {0, 13, 10, 20},
    {0, 3, 20, 5},
    {0, 21, 0, 3},
    {0, 5, 21, 21},
    {0, 20, 15, 8},
    {0, 4, 3, 18},
    {0, 18, 2, 14}};

// (31, 4; 1, 1; 3) over Z31, 31 the blank (order 34): qdm 31 4 3 3 100000
constexpr int qdm31[37][4] = {
    {31, 0, 22, 3},
    {31, 0, 6, 15},
    {31, 0, 4, 26},
    {0, 31, 6, 6},
    {0, 31, 2, 10},
    {0, 31, 29, 0},
    {0, 25, 31, 18},
    {0, 10, 31, 21},
    {0, 1, 31, 9},
    {0, 23, 17, 31},
    {0, 0, 10, 31},
    {0, 11, 9, 31},
    {0, 29, 0, 27},
    {0, 4, 22, 1},
    {0, 20, 21, 24},
    {0, 13, 30, 19},
    {0, 14, 3, 2},
    {0, 21, 16, 13},
    {0, 17, 20, 3},
    {0, 22, 19, 12},
    {0, 18, 23, 28},
    {0, 15, 5, 11},
    {0, 9, 18, 16},
    {0, 5, 28, 14},
    {0, 27, 4, 29},
    {0, 3, 14, 4},
    {0, 26, 11, 26},
    {0, 2, 15, 7},
    {0, 19, 26, 8},
    {0, 8, 1, 20},
    {0, 28, 27, 22},
    {0, 16, 12, 30},
    {0, 6, 25, 5},
    {0, 7, 7, 23},
    {0, 30, 13, 17},
    {0, 12, 24, 25},
    {0, 24, 8, 15}};

// (35, 4; 1, 1; 3) over Z35, 35 the blank (order 38): qdm 35 4 3 3 100000
constexpr int qdm35[41][4] = {
    {35, 0, 0, 9},
    {35, 0, 1, 33},
    {35, 0, 12, 22},
    {0, 35, 16, 29},
    {0, 35, 0, 24},
    {0, 35, 21, 27},
    {0, 11, 35, 23},
    {0, 3, 35, 21},
    {0, 10, 35, 6},
    {0, 13, 19, 35},
    {0, 17, 20, 35},
    {0, 21, 30, 35},
    {0, 33, 28, 26},
    {0, 15, 3, 30},
    {0, 4, 2, 4},
    {0, 14, 7, 11},
    {0, 27, 14, 0},
    {0, 34, 26, 5},
    {0, 20, 17, 25},
    {0, 1, 27, 12},
    {0, 23, 25, 18},
    {0, 28, 24, 19},
    {0, 32, 15, 22},
    {0, 24, 9, 10},
    {0, 19, 1, 32},
    {0, 16, 32, 20},
    {0, 0, 10, 1},
    {0, 26, 5, 8},
    {0, 25, 11, 28},
    {0, 31, 4, 16},
    {0, 9, 22, 33},
    {0, 7, 12, 34},
    {0, 6, 13, 13},
    {0, 30, 29, 9},
    {0, 29, 18, 17},
    {0, 8, 23, 7},
    {0, 2, 6, 31},
    {0, 5, 34, 15},
    {0, 18, 8, 2},
    {0, 22, 33, 3},
    {0, 12, 31, 14}};

// Two orthogonal Latin squares of order 10, side by side: mate 10 1
constexpr int pair10[10][20] = {
    {4, 1, 8, 7, 9, 2, 3, 6, 5, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
    {7, 3, 9, 0, 1, 5, 6, 4, 8, 2, 7, 0, 5, 4, 3, 6, 8, 2, 9, 1},
    {5, 4, 0, 3, 2, 9, 8, 7, 6, 1, 9, 5, 3, 8, 7, 0, 1, 4, 2, 6},
    {8, 5, 1, 2, 0, 7, 9, 3, 4, 6, 8, 7, 4, 2, 0, 1, 3, 9, 6, 5},
    {0, 6, 5, 9, 4, 3, 7, 2, 1, 8, 5, 4, 1, 9, 8, 3, 2, 6, 0, 7},
    {2, 9, 3, 6, 7, 1, 5, 8, 0, 4, 4, 2, 7, 6, 9, 8, 5, 0, 1, 3},
    {6, 0, 2, 8, 5, 4, 1, 9, 3, 7, 3, 6, 8, 5, 2, 7, 9, 1, 4, 0},
    {3, 2, 6, 1, 8, 0, 4, 5, 7, 9, 1, 9, 0, 7, 6, 2, 4, 3, 5, 8},
    {9, 7, 4, 5, 6, 8, 0, 1, 2, 3, 6, 8, 9, 0, 1, 4, 7, 5, 3, 2},
    {1, 8, 7, 4, 3, 6, 2, 0, 9, 5, 2, 3, 6, 1, 5, 9, 0, 8, 7, 4}};


template <std::size_t R, std::size_t C>
constexpr Table differenceMatrix(int modulus, const int (&entries)[R][C], const char *source) {
  return {Kind::differenceMatrix, static_cast<int>(R), static_cast<int>(C), static_cast<int>(R), &entries[0][0], source,
          modulus};
}

// Over Z_m with m + 2u rows and the blank m: levels m + 1, m = rows - 2u.
template <std::size_t R, std::size_t C>
constexpr Table quasiDifferenceMatrix(int u, const int (&entries)[R][C], const char *source) {
  return {Kind::quasiDifferenceMatrix, static_cast<int>(R), static_cast<int>(C), static_cast<int>(R) - 2 * u + 1,
          &entries[0][0], source};
}

template <std::size_t R, std::size_t C> constexpr Table latinPair(const int (&entries)[R][C], const char *source) {
  return {Kind::latinPair, static_cast<int>(R), static_cast<int>(C), static_cast<int>(R), &entries[0][0], source};
}

template <std::size_t R, std::size_t C>
constexpr Table differenceScheme(int s, const int (&entries)[R][C], const char *source) {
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
      differenceMatrix(6, dm12, "the first result of the seeded search scripts/search-mols.cpp dm 6 1 100000 2 6"),
      differenceMatrix(15, dm15, "the first result of the seeded search scripts/search-mols.cpp dm 5 1 200000 15"),
      quasiDifferenceMatrix(3, qdm11, "the first result of the seeded search scripts/search-mols.cpp qdm 11 4 3 1 100000"),
      quasiDifferenceMatrix(3, qdm15, "the first result of the seeded search scripts/search-mols.cpp qdm 15 4 3 1 100000"),
      quasiDifferenceMatrix(3, qdm19, "the first result of the seeded search scripts/search-mols.cpp qdm 19 4 3 1 100000"),
      quasiDifferenceMatrix(3, qdm23, "the first result of the seeded search scripts/search-mols.cpp qdm 23 4 3 1 100000"),
      quasiDifferenceMatrix(3, qdm31, "the first result of the seeded search scripts/search-mols.cpp qdm 31 4 3 3 100000"),
      quasiDifferenceMatrix(3, qdm35, "the first result of the seeded search scripts/search-mols.cpp qdm 35 4 3 3 100000"),
      latinPair(pair10, "the first result of the seeded search scripts/search-mols.cpp mate 10 1"),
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

} // namespace tabulated
} // namespace oalib
