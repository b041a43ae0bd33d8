// Search for the tabulated 36-run mixed arrays OA(36, 2^a 3^b 6^3) and
// OA(36, 2^a 3^b 6^2) (kind mixedArray of src/construct/tabulated.cpp).
// Build and run:
//
//   g++ -O2 -std=c++17 -o /tmp/search-36 scripts/search-36.cpp
//   /tmp/search-36 A B [SEED [2]]
//
// The 36 runs are the cells (r, c) of a 6 x 6 grid, and the three 6-level
// columns are the row r, the column c and the symbol L(r, c) of a Latin
// square L: the Cayley table of S3 (no SEED, or SEED 0), else drawn row by
// row from std::mt19937(SEED).  A 2-level (3-level) column is a function on
// the cells with each symbol equally often in every row, every column and
// every symbol class of L; all such functions are listed (3-level ones with
// the symbol of cell (0, 0) 0 and the first other symbol 1, since
// relabelling keeps orthogonality), and a depth-first search over them, in
// the order listed, looks for A 2-level and B 3-level columns pairwise
// orthogonal (every pair of symbols equally often): the first such set in
// that order is printed, one run per line, the three 6-level columns first
// and the 2-level ones before the 3-level ones.
//
// With the last argument 2, only the row and the column are 6-level
// columns: the B 3-level columns are chosen first from the list above, then
// the A 2-level ones from the functions balanced in rows and columns alone
// (cell (0, 0) at 0), at most 20000000 steps for each set of 3-level
// columns; the row and column are printed first, then the 3-level and the
// 2-level columns.  Deterministic: no other random draws.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "latin6.h"

namespace {

constexpr int n = 6, N = 36;

using Col = std::vector<int>;
std::vector<Col> cand[2]; // [0]: 2-level, [1]: 3-level

int square[n][n];

int classOf(int cell, int which) {
  const int r = cell / n, c = cell % n;
  return which == 0 ? r : which == 1 ? c : square[r][c];
}

// The Cayley table of S3: element 3a + b is the permutation x -> (-1)^a x + b
// of Z3, and (a, b)(c, d) = (a + c, (-1)^c b + d), read as "first (a, b)".
void symmetricGroupSquare();

void symmetricGroupSquare() {
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) {
      const int a = x / 3, b = x % 3, c = y / 3, d = y % 3;
      square[x][y] = 3 * ((a + c) % 2) + ((c ? 3 - b : b) + d) % 3;
    }
}

// Every function of the cells at s levels with each symbol s/... equally often
// in every class of the three partitions, by cells in order.
int partitions = 3; // the first partitions of (row, column, symbol) balanced

void enumerate(int s, Col &f, int cell, std::vector<int> &cnt) {
  const int per = n / s; // occurrences of each symbol in a class of 6
  if (cell == N) {
    cand[s - 2].push_back(f);
    return;
  }
  int top = s;
  if (s == 3 || partitions == 2) { // normalized labels: symbols appear first in order 0, 1, 2
    int seen = 0;
    for (int i = 0; i < cell; ++i)
      seen = f[i] + 1 > seen ? f[i] + 1 : seen;
    top = seen + 1 < s ? seen + 1 : s;
  }
  for (int x = 0; x < top; ++x) {
    bool ok = true;
    for (int w = 0; w < partitions && ok; ++w)
      ok = cnt[(w * n + classOf(cell, w)) * s + x] < per;
    if (!ok)
      continue;
    for (int w = 0; w < partitions; ++w)
      ++cnt[(w * n + classOf(cell, w)) * s + x];
    f[cell] = x;
    enumerate(s, f, cell + 1, cnt);
    for (int w = 0; w < partitions; ++w)
      --cnt[(w * n + classOf(cell, w)) * s + x];
  }
}

bool orthogonal(const Col &a, int sa, const Col &b, int sb) {
  int cell[9] = {0};
  for (int i = 0; i < N; ++i)
    ++cell[a[i] * sb + b[i]];
  for (int i = 0; i < sa * sb; ++i)
    if (cell[i] != N / (sa * sb))
      return false;
  return true;
}

int need[2];
std::vector<std::pair<int, int>> chosen; // (level index, candidate)

bool extend(int kind, int from) {
  if (kind == 2)
    return true;
  int have = 0;
  for (const auto &c : chosen)
    have += c.first == kind;
  if (have == need[kind])
    return extend(kind + 1, 0);
  for (int i = from; i < static_cast<int>(cand[kind].size()); ++i) {
    bool ok = true;
    for (const auto &c : chosen)
      if (!(ok = orthogonal(cand[c.first][c.second], c.first + 2, cand[kind][i], kind + 2)))
        break;
    if (!ok)
      continue;
    chosen.emplace_back(kind, i);
    if (extend(kind, i + 1))
      return true;
    chosen.pop_back();
  }
  return false;
}

// Two 6-level columns (row and column): B 3-level columns from the list
// above (balanced in the symbol classes too), then A 2-level ones from the
// functions balanced in rows and columns alone (symbol of cell (0, 0) 0),
// each the first in list order orthogonal to those chosen, with
// backtracking.
std::vector<int> pool2;
long steps = 0;
bool extend2(std::size_t at) {
  int have = 0;
  for (const auto &c : chosen)
    have += c.first == 0;
  if (have == need[0])
    return true;
  if (++steps > 20000000)
    return false;
  for (std::size_t i = at; i < pool2.size(); ++i) {
    const Col &f = cand[0][pool2[i]];
    bool ok = true;
    for (const auto &c : chosen)
      if (!(ok = orthogonal(cand[c.first][c.second], c.first + 2, f, 2)))
        break;
    if (!ok)
      continue;
    chosen.emplace_back(0, pool2[i]);
    if (extend2(i + 1))
      return true;
    chosen.pop_back();
  }
  return false;
}

bool extend3(int from) {
  int have = 0;
  for (const auto &c : chosen)
    have += c.first == 1;
  if (have == need[1]) {
    pool2.clear();
    for (int i = 0; i < static_cast<int>(cand[0].size()); ++i) {
      bool ok = true;
      for (const auto &c : chosen)
        if (!(ok = orthogonal(cand[1][c.second], 3, cand[0][i], 2)))
          break;
      if (ok)
        pool2.push_back(i);
    }
    steps = 0;
    return extend2(0);
  }
  for (int i = from; i < static_cast<int>(cand[1].size()); ++i) {
    bool ok = true;
    for (const auto &c : chosen)
      if (!(ok = orthogonal(cand[1][c.second], 3, cand[1][i], 3)))
        break;
    if (!ok)
      continue;
    chosen.emplace_back(1, i);
    if (extend3(i + 1))
      return true;
    chosen.pop_back();
  }
  return false;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 3 && argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: search-36 A B [SEED [2]]\n");
    return 2;
  }
  const bool two = argc == 5;
  need[0] = std::atoi(argv[1]);
  need[1] = std::atoi(argv[2]);
  if (argc >= 4 && std::atoi(argv[3]) != 0)
    drawLatinSquare6(static_cast<unsigned>(std::atoi(argv[3])), square);
  else
    symmetricGroupSquare();
  for (int s = 2; s <= 3; ++s) {
    partitions = two && s == 2 ? 2 : 3;
    Col f(N);
    std::vector<int> cnt(3 * n * s, 0);
    enumerate(s, f, 0, cnt);
    std::fprintf(stderr, "%zu functions at %d levels\n", cand[s - 2].size(), s);
  }
  if (two ? !extend3(0) : !extend(0, 0)) {
    std::fprintf(stderr, "none\n");
    return 1;
  }
  for (int cell = 0; cell < N; ++cell) {
    if (two)
      std::printf("{%d, %d", cell / n, cell % n);
    else
      std::printf("{%d, %d, %d", cell / n, cell % n, square[cell / n][cell % n]);
    for (const auto &c : chosen)
      std::printf(", %d", cand[c.first][c.second][cell]);
    std::printf("},\n");
  }
  return 0;
}
