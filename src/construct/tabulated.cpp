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

template <std::size_t R, std::size_t C>
constexpr Table differenceScheme(int s, const int (&entries)[R][C], const char *source) {
  return {Kind::differenceScheme, static_cast<int>(R), static_cast<int>(C), s, &entries[0][0], source};
}

// ---- Goethals-Seidel quadruples ---------------------------------------------
// First rows of A, B, C, D, '+' for +1 and '-' for -1, stored as codes.
template <std::size_t L> struct SignRows {
  int codes[4][L - 1];
};

template <std::size_t L>
constexpr SignRows<L> signRows(const char (&a)[L], const char (&b)[L], const char (&c)[L], const char (&d)[L]) {
  SignRows<L> rows{};
  const char *const text[4] = {a, b, c, d};
  for (std::size_t k = 0; k < 4; ++k)
    for (std::size_t i = 0; i + 1 < L; ++i)
      rows.codes[k][i] = text[k][i] == '-' ? 1 : 0;
  return rows;
}

// n = 43, 65 and 73: constant on the orbits of Z_n under the multiplier
// group <m>, m = 4 (orbits of size 7), 9 (the group of order 6) and 2
// (orbits of size 9).  n = 47 and 59: Turyn's (1974) T-sequences of length
// 3m - 1 from Turyn-type sequences TT(m), m = 16 (gs_search turyn 16 1) and
// 20 (gs_search turyn 20 1 3000000 8).
constexpr auto quadruple43 = signRows(
    "+------+-+---+++-++------++-+++---+-+------",
    "+--+-++--++-++++-+-++--+++-----+-+--+++-+--",
    "+-----++-++--+++-++----++++-++++--+-+-+-+--",
    "+-----++-++--+++-++----++++-++++--+-+-+-+--");
constexpr auto quadruple47 = signRows(
    "+-++-++-+-+---++--+-----++-+++-++++-+-+++++++--",
    "+-++-++-+-+---++--+-----++-+++-----+-+-------++",
    "+-++-++-+-+---++++-+++++--+---++---++-+---+++--",
    "+-++-++-+-+---++++-+++++--+---+-+++--+-+++---++");
constexpr auto quadruple59 = signRows(
    "----++--+++--+-+-+--+-+--++-++-++++++--+++++++--++-++++----",
    "----++--+++--+-+-+--+-+--++-++-++++++---------++--+----++++",
    "----++--+++--+-+-+---+-++--+--+------+++-+---+++-+-+-++-+--",
    "----++--+++--+-+-+---+-++--+--+------++-+-+++---+-+-+--+-++");
constexpr auto quadruple65 = signRows(
    "++-+-++--+-++-++++-+-++++--+-+-+--++--+-+++++++-+----+++---+-++--",
    "+-+++-+----+-+----+++++-+--++--++-+-+----++-+-+-+++++++-+++++---+",
    "+--+--+++--++----+-++++++--+---+-+++-++-+++++-+++-+--+++---++-++-",
    "+--+--+++--++----+-+-++++-++---+-+++-++++++++-+++----+++---+--++-");
constexpr auto quadruple73 = signRows(
    "+--------+-+---+-++--++-------+--++-+----++-++-+-----+---+-++--+-++-++-++",
    "+++++-+-+---+---++-+---+++-+----++++-++------++-+++--+++---+-+-++-+++-+--",
    "+----------+-+-+-+---++--+++-+++-+++------++++-+-++++++---++++++--+++-+--",
    "+----+-+--++--++-+--+++--+-++-+--+++---++-+-++-+-++--++-+--+++-+--+++-+--");

// GoethalsSeidel.TablesAreWhatTheSearchFinds re-runs the n = 43 and 73 searches.
constexpr const char *orbitSearchSource = "the first quadruple of the orbit search of scripts/gs_search.cpp "
                                          "(gs_search orbit n m, meet in the middle over "
                                          "sequences constant on the orbits of the multiplier group <m>)";

constexpr const char *turynSource = "Turyn's T-sequences from the Turyn-type sequences TT(n) that the local search of "
                                    "scripts/gs_search.cpp finds (gs_search turyn n seed)";

template <std::size_t L> constexpr Table goethalsSeidel(const SignRows<L> &rows, const char *source) {
  return {Kind::goethalsSeidel, 4, static_cast<int>(L - 1), 2, &rows.codes[0][0], source};
}

} // namespace

// Kinds grouped; within a kind the order in which the planner tries them.
const std::vector<Table> &all() {
  static const std::vector<Table> tables = {
      differenceScheme(3, scheme6, searchedSchemeSource),
      differenceScheme(3, scheme12, searchedSchemeSource),
      differenceScheme(4, scheme12over4, searchedSchemeSource),
      differenceScheme(5, scheme20over5, searchedSchemeSource),
      goethalsSeidel(quadruple43, orbitSearchSource),
      goethalsSeidel(quadruple47, turynSource),
      goethalsSeidel(quadruple59, turynSource),
      goethalsSeidel(quadruple65, orbitSearchSource),
      goethalsSeidel(quadruple73, orbitSearchSource),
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
