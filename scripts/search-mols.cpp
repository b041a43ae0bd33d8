// Seeded searches for the tabulated bases of the Latin-square family
// (src/construct/mols.cpp).  Build and run:
//
//   g++ -O2 -std=c++17 -o /tmp/search-mols scripts/search-mols.cpp
//   /tmp/search-mols dm 6 1 100000 2 6     # (12, 6; 1) over Z2 x Z6
//   /tmp/search-mols dm 5 1 200000 15      # (15, 5; 1) over Z15
//   /tmp/search-mols mate 10 1             # two orthogonal Latin squares of order 10
//   /tmp/search-mols qdm 11 4 3 1 100000   # (11, 4; 1, 1; 3) over Z11 (order 14), also m = 15, 19, 23;
//   /tmp/search-mols qdm 31 4 3 3 100000   # (31, 4; 1, 1; 3) over Z31 (order 34), about a minute of CPU;
//   /tmp/search-mols qdm 35 4 3 3 100000   # (35, 4; 1, 1; 3) over Z35 (order 38), about 11 minutes of CPU
//
// dm K SEED LIMIT m1 m2 ...: a (n, K; 1) difference matrix over Z_m1 x Z_m2 x
// ... (n = m1 m2 ..., codes in mixed radix, m1 most significant) with
// column 0 zero, column 1 the element of its row and row 0 zero: the free
// cells are filled one at a time, always the cell with the fewest admissible
// values (each column a permutation of the group, each two columns
// differing by every element once), those tried in an order drawn from
// std::mt19937(SEED); after LIMIT cells placed without success the search
// starts again from the empty matrix, drawing on.  Prints the rows.
//
// mate N SEED: a Latin square of order N drawn row by row (a random
// permutation avoiding the symbols of each column, by backtracking, from
// std::mt19937(SEED)), its transversals listed, and a set of N disjoint
// transversals sought by backtracking over the cell of row 0 they pass
// (at most 5000000 steps; otherwise the next square is drawn).  Prints the
// square and its orthogonal mate (the transversal number of each cell),
// each N lines.
//
// qdm M K U SEED LIMIT: a (M, K; 1, 1; U) quasi-difference matrix over Z_M,
// M + 2U rows, column j blank in rows jU ... jU + U - 1, the first filled
// entry of every row 0; the other cells filled one at a time, always the
// cell with the fewest admissible values (any two columns differing by each
// element at most once), those tried in an order drawn from
// std::mt19937(SEED), restarting after LIMIT cells placed.  Prints the rows,
// -1 for a blank.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace {

using Rng = std::mt19937;

int searchDifferenceMatrix(int k, unsigned seed, long limit, const std::vector<int> &moduli) {
  int n = 1;
  for (int m : moduli)
    n *= m;
  // sub[a][b] = a - b in the group.
  std::vector<std::vector<int>> sub(n, std::vector<int>(n));
  for (int a = 0; a < n; ++a)
    for (int b = 0; b < n; ++b) {
      int x = a, y = b, code = 0, weight = 1;
      for (std::size_t f = moduli.size(); f-- > 0;) {
        const int m = moduli[f];
        code += ((x % m - y % m + m) % m) * weight;
        weight *= m;
        x /= m;
        y /= m;
      }
      sub[a][b] = code;
    }
  Rng rng(seed);
  const int total = (n - 1) * (k - 2);
  for (long restart = 0;; ++restart) {
    std::vector<std::vector<int>> value(n, std::vector<int>(k, -1));
    std::vector<std::vector<char>> used(k, std::vector<char>(n, 0));
    std::vector<std::vector<char>> difference(k * k, std::vector<char>(n, 0));
    auto mark = [&](int x, int c, char on) {
      used[c][value[x][c]] = on;
      for (int a = 0; a < k; ++a)
        if (a != c && value[x][a] >= 0) {
          const int lo = std::min(a, c), hi = std::max(a, c);
          difference[lo * k + hi][sub[value[x][hi]][value[x][lo]]] = on;
        }
    };
    for (int x = 0; x < n; ++x) {
      value[x][0] = 0;
      mark(x, 0, 1);
      value[x][1] = x;
      mark(x, 1, 1);
    }
    for (int c = 2; c < k; ++c) {
      value[0][c] = 0;
      mark(0, c, 1);
    }
    long placed = 0;
    std::function<bool(int)> fill = [&](int filled) -> bool {
      if (filled == total)
        return true;
      if (++placed > limit)
        return false;
      int bestX = -1, bestC = -1;
      std::vector<int> best;
      for (int x = 1; x < n; ++x)
        for (int c = 2; c < k; ++c) {
          if (value[x][c] >= 0)
            continue;
          std::vector<int> admissible;
          for (int v = 0; v < n; ++v) {
            bool fits = !used[c][v];
            for (int a = 0; a < k && fits; ++a)
              if (a != c && value[x][a] >= 0) {
                const int lo = std::min(a, c), hi = std::max(a, c);
                const int d = lo == c ? sub[value[x][a]][v] : sub[v][value[x][a]];
                fits = !difference[lo * k + hi][d];
              }
            if (fits)
              admissible.push_back(v);
          }
          if (bestX < 0 || admissible.size() < best.size()) {
            bestX = x;
            bestC = c;
            best = admissible;
            if (best.empty())
              return false;
          }
        }
      std::shuffle(best.begin(), best.end(), rng);
      for (int v : best) {
        value[bestX][bestC] = v;
        mark(bestX, bestC, 1);
        if (fill(filled + 1))
          return true;
        mark(bestX, bestC, 0);
        value[bestX][bestC] = -1;
      }
      return false;
    };
    if (fill(0)) {
      std::fprintf(stderr, "found after %ld restarts\n", restart);
      for (int x = 0; x < n; ++x)
        for (int c = 0; c < k; ++c)
          std::printf(c == 0 ? "{%d" : c + 1 < k ? ", %d" : ", %d},\n", value[x][c]);
      return 0;
    }
  }
}

int searchMate(int n, unsigned seed) {
  Rng rng(seed);
  for (int attempt = 0;; ++attempt) {
    std::vector<std::vector<int>> L(n, std::vector<int>(n, -1));
    std::vector<std::vector<char>> inColumn(n, std::vector<char>(n, 0));
    for (int r = 0; r < n; ++r) {
      std::vector<int> row(n, -1);
      std::vector<char> inRow(n, 0);
      std::function<bool(int)> place = [&](int c) -> bool {
        if (c == n)
          return true;
        std::vector<int> symbols(n);
        for (int v = 0; v < n; ++v)
          symbols[v] = v;
        std::shuffle(symbols.begin(), symbols.end(), rng);
        for (int v : symbols) {
          if (inRow[v] || inColumn[c][v])
            continue;
          inRow[v] = 1;
          row[c] = v;
          if (place(c + 1))
            return true;
          inRow[v] = 0;
        }
        return false;
      };
      while (!place(0))
        std::fill(inRow.begin(), inRow.end(), 0);
      for (int c = 0; c < n; ++c) {
        L[r][c] = row[c];
        inColumn[c][row[c]] = 1;
      }
    }
    std::vector<std::vector<int>> transversals;
    std::vector<int> t(n);
    std::vector<char> columnTaken(n, 0), symbolTaken(n, 0);
    std::function<void(int)> list = [&](int r) {
      if (r == n) {
        transversals.push_back(t);
        return;
      }
      for (int c = 0; c < n; ++c)
        if (!columnTaken[c] && !symbolTaken[L[r][c]]) {
          columnTaken[c] = symbolTaken[L[r][c]] = 1;
          t[r] = c;
          list(r + 1);
          columnTaken[c] = symbolTaken[L[r][c]] = 0;
        }
    };
    list(0);
    std::vector<std::vector<int>> through(n);
    for (std::size_t i = 0; i < transversals.size(); ++i)
      through[transversals[i][0]].push_back(static_cast<int>(i));
    std::vector<std::vector<char>> covered(n, std::vector<char>(n, 0));
    std::vector<int> chosen;
    long steps = 0;
    std::function<bool(int)> cover = [&](int c) -> bool {
      if (c == n)
        return true;
      for (int i : through[c]) {
        if (++steps > 5000000)
          return false;
        bool disjoint = true;
        for (int r = 1; r < n && disjoint; ++r)
          disjoint = !covered[r][transversals[i][r]];
        if (!disjoint)
          continue;
        for (int r = 0; r < n; ++r)
          covered[r][transversals[i][r]] = 1;
        chosen.push_back(i);
        if (cover(c + 1))
          return true;
        chosen.pop_back();
        for (int r = 0; r < n; ++r)
          covered[r][transversals[i][r]] = 0;
      }
      return false;
    };
    const bool found = cover(0);
    std::fprintf(stderr, "square %d: %zu transversals, mate %s\n", attempt, transversals.size(),
                 found ? "found" : "not found");
    if (!found)
      continue;
    std::vector<std::vector<int>> M(n, std::vector<int>(n));
    for (int s = 0; s < n; ++s)
      for (int r = 0; r < n; ++r)
        M[r][transversals[chosen[s]][r]] = s;
    for (const auto *square : {&L, &M})
      for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
          std::printf(c == 0 ? "{%d" : c + 1 < n ? ", %d" : ", %d},\n", (*square)[r][c]);
    return 0;
  }
}

int searchQuasiDifferenceMatrix(int m, int k, int u, unsigned seed, long limit) {
  const int rows = m + 2 * u;
  Rng rng(seed);
  for (long restart = 0;; ++restart) {
    // -1 a blank, -2 a cell still open.
    std::vector<std::vector<int>> value(rows, std::vector<int>(k, -2));
    for (int j = 0; j < k; ++j)
      for (int t = 0; t < u; ++t)
        value[j * u + t][j] = -1;
    std::vector<int> seen(k * k * m, 0);
    // The difference of cell (i, j) holding x with the filled cell (i, b).
    auto differenceIndex = [&](int i, int j, int x, int b) {
      const int lo = std::min(j, b), hi = std::max(j, b);
      const int d = j < b ? (value[i][b] - x + m) % m : (x - value[i][b] + m) % m;
      return (lo * k + hi) * m + d;
    };
    auto admissible = [&](int i, int j, int x) {
      for (int b = 0; b < k; ++b)
        if (b != j && value[i][b] >= 0 && seen[differenceIndex(i, j, x, b)])
          return false;
      return true;
    };
    auto place = [&](int i, int j, int x, int sign) {
      if (sign < 0)
        value[i][j] = -2;
      for (int b = 0; b < k; ++b)
        if (b != j && value[i][b] >= 0)
          seen[differenceIndex(i, j, x, b)] += sign;
      if (sign > 0)
        value[i][j] = x;
    };
    for (int i = 0; i < rows; ++i) {
      int j = 0;
      while (value[i][j] == -1)
        ++j;
      place(i, j, 0, 1);
    }
    int open = 0;
    for (int i = 0; i < rows; ++i)
      for (int j = 0; j < k; ++j)
        open += value[i][j] == -2;
    long placed = 0;
    std::function<bool(int)> fill = [&](int left) -> bool {
      if (left == 0)
        return true;
      if (++placed > limit)
        return false;
      int bestI = -1, bestJ = -1;
      std::vector<int> best;
      for (int i = 0; i < rows; ++i)
        for (int j = 0; j < k; ++j)
          if (value[i][j] == -2) {
            std::vector<int> values;
            for (int x = 0; x < m; ++x)
              if (admissible(i, j, x))
                values.push_back(x);
            if (bestI < 0 || values.size() < best.size()) {
              bestI = i;
              bestJ = j;
              best = values;
              if (values.empty())
                return false;
            }
          }
      std::shuffle(best.begin(), best.end(), rng);
      for (int x : best) {
        place(bestI, bestJ, x, 1);
        if (fill(left - 1))
          return true;
        place(bestI, bestJ, x, -1);
      }
      return false;
    };
    if (fill(open)) {
      std::fprintf(stderr, "found after %ld restarts\n", restart);
      for (int i = 0; i < rows; ++i)
        for (int j = 0; j < k; ++j)
          std::printf(j == 0 ? "{%d" : j + 1 < k ? ", %d" : ", %d},\n", value[i][j]);
      return 0;
    }
  }
}

} // namespace

int main(int argc, char **argv) {
  if (argc >= 6 && std::strcmp(argv[1], "dm") == 0) {
    std::vector<int> moduli;
    for (int i = 5; i < argc; ++i)
      moduli.push_back(std::atoi(argv[i]));
    return searchDifferenceMatrix(std::atoi(argv[2]), static_cast<unsigned>(std::atoi(argv[3])),
                                  std::atol(argv[4]), moduli);
  }
  if (argc == 4 && std::strcmp(argv[1], "mate") == 0)
    return searchMate(std::atoi(argv[2]), static_cast<unsigned>(std::atoi(argv[3])));
  if (argc == 7 && std::strcmp(argv[1], "qdm") == 0)
    return searchQuasiDifferenceMatrix(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                                       static_cast<unsigned>(std::atoi(argv[5])), std::atol(argv[6]));
  std::fprintf(stderr, "usage: search-mols dm K SEED LIMIT m1 m2 ... | search-mols mate N SEED | "
                       "search-mols qdm M K U SEED LIMIT\n");
  return 2;
}
