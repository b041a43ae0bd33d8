// Seeded searches for the tabulated bases of the Latin-square family
// (src/construct/mols.cpp).  Build and run:
//
//   g++ -O2 -std=c++17 -o /tmp/search-mols scripts/search-mols.cpp
//   /tmp/search-mols dm 6 1 100000 2 6     # (12, 6; 1) over Z2 x Z6
//   /tmp/search-mols dm 5 1 200000 15      # (15, 5; 1) over Z15
//   /tmp/search-mols mate 10 1             # two orthogonal Latin squares of order 10
//   /tmp/search-mols qdm 15 4 3 1 100000   # (15, 4; 1, 1; 3) over Z15 (order 18)
//   /tmp/search-mols cqdm 29 7 6 1 100000  # (29, 6; 1, 1; 7) over GF(29) (order 36), also 37 9 6
//                                          # (order 46); each under 3 s
//   /tmp/search-mols vqdm 43 7             # V(6, 7) in GF(43): (43, 8; 1, 1; 7) (order 50), instant
//   /tmp/search-mols odm 5 1 20000 3:1 7:3 # (21, 5; 1) over Z3 x Z7, rows closed under x -> -x, instant
//                                          # (outdone by qdm-sat.py's (21, 6; 1))
//   /tmp/search-mols odm 5 1 20000 4:1 7:2 # (28, 5; 1) over GF(4) x GF(7) with the multiplier
//                                          # (w, 2) of order 3, instant (outdone by
//                                          # qdm-sat.py's (28, 6; 1))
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
//
// cqdm Q T K SEED LIMIT: a (Q, K; 1, 1; T) quasi-difference matrix over
// GF(Q) (T | Q - 1, m = (Q - 1)/T, K <= m + 2) whose rows are closed under
// multiplication by the subgroup C0 of order T of GF(Q)*: the zero row and
// c * b for every c in C0 and each of m + 2 base rows b, base row j < K blank
// in column j, the others without a blank.  Any two columns then differ by
// every element once exactly when the m differences of their base rows
// (where both are filled) are nonzero and lie in the m distinct cosets of
// C0.  Base row 0 holds 0, 1 in columns 1, 2, the first filled entry of
// every other base row is 0, and the other cells are filled as in qdm
// (fewest admissible values first, tried in an order drawn from
// std::mt19937(SEED), restarting after LIMIT cells placed).  Prints the
// developed (Q + 2T) x K matrix, Q for a blank.
//
// vqdm Q T: a V(m, t) vector (Mills 1977; Colbourn and Dinitz, Handbook of
// Combinatorial Designs, V.9), t = T, m = (Q - 1)/T: a_1 ... a_(m+1) in
// GF(Q), cyclically with a blank a_0 at position 0, such that for every
// shift s the differences a_(i+s) - a_i (both positions filled, indices
// modulo m + 2) lie in distinct cosets of C0.  The m + 2 cyclic shifts are
// the base rows of cqdm with K = m + 2.  Found by exhaustive search in
// lexicographic order with a_1 = 0, a_2 = 1; prints the developed matrix as
// cqdm does.
//
// odm K SEED LIMIT q1:e1 q2:e2 ...: a (n, K; 1) difference matrix over G =
// GF(q1) x GF(q2) x ... (n = q1 q2 ..., codes in mixed radix, q1 most
// significant; as a group Z_p^e for each GF(p^e)) whose rows are closed
// under the multiplier h = (g1^e1, g2^e2, ...), gi the primitive element of
// GF(qi): the row labelled h x is h times the row labelled x (column 1 the
// label, column 0 and row 0 zero).  One row per orbit of H = <h> on the
// labels is searched, as in qdm (fewest admissible values first, an order
// drawn from std::mt19937(SEED), restarting after LIMIT cells placed); its
// entries are fixed by the stabilizer of its label, and two columns differ
// by every element once exactly when each searched row's difference has an
// H-orbit as large as the row's and the rows' differences lie in distinct
// orbits.  A subgroup fixed by an element of H carries a difference matrix
// of its own with K columns, which rules out multipliers fixing a small one.
// Prints the developed n x K matrix, checked.
//
// Not reached by odm in 10 minutes (limit 20000): (21, 6; 1) with 3:1 7:3,
// (24, 5; 1) with 8:0 3:1, (36, 6; 1) with 4:1 9:0, (40, 6; 1) with 8:0
// 5:1, (44, 5; 1) with 4:1 11:0, (45, 6; 1) with 9:2 5:1, (48, 5; 1) with
// 16:0 3:1, (52, 5; 1) with 4:1 13:4, (55, 6; 1) with 5:1 11:5; for the
// multipliers that fix a subgroup (all of these but 3:1 7:3, 9:2 5:1 and
// 4:1 13:4) a SAT encoding of the same rows has no model.  Exhausted without one: (20, 5; 1) with
// 4:1 5:0, (21, 6; 1) with 3:1 7:0.  scripts/qdm-sat.py searches with
// symmetries that also permute the columns.
//
// GF(Q) for Q = p^e: codes are base-p digits (the coefficient of x^i digit
// i), added digitwise; multiplied modulo the first polynomial x^e - f(x),
// f taken in code order, of which x is a primitive element.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace {

using Rng = std::mt19937;

// Fills the open cells (-2) of value one at a time, always the cell with the
// fewest admissible values of 0 ... symbols - 1 (the first such in row
// order), those tried in an order drawn from rng; place(i, j, x) writes a
// value and unplace(i, j, x) takes it out again.  Gives up once placed,
// counting the values written, passes limit.  Returns whether every open
// cell was filled.
template <class Admissible, class Place, class Unplace>
bool fillOpenCells(std::vector<std::vector<int>> &value, int symbols, long limit, long &placed, Rng &rng,
                   Admissible admissible, Place place, Unplace unplace) {
  const int rows = static_cast<int>(value.size()), k = static_cast<int>(value[0].size());
  int open = 0;
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < k; ++j)
      open += value[i][j] == -2;
  placed = 0;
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
          for (int x = 0; x < symbols; ++x)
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
      place(bestI, bestJ, x);
      if (fill(left - 1))
        return true;
      unplace(bestI, bestJ, x);
    }
    return false;
  };
  return fill(open);
}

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
  for (long restart = 0;; ++restart) {
    // -2 a cell still open.
    std::vector<std::vector<int>> value(n, std::vector<int>(k, -2));
    std::vector<std::vector<char>> used(k, std::vector<char>(n, 0));
    std::vector<std::vector<char>> difference(k * k, std::vector<char>(n, 0));
    // The difference of cell (x, c) holding v with the filled cell (x, a).
    auto differenceOf = [&](int x, int c, int v, int a) { return a < c ? sub[v][value[x][a]] : sub[value[x][a]][v]; };
    auto admissible = [&](int x, int c, int v) {
      if (used[c][v])
        return false;
      for (int a = 0; a < k; ++a)
        if (a != c && value[x][a] >= 0 && difference[std::min(a, c) * k + std::max(a, c)][differenceOf(x, c, v, a)])
          return false;
      return true;
    };
    auto mark = [&](int x, int c, int v, char on) {
      used[c][v] = on;
      for (int a = 0; a < k; ++a)
        if (a != c && value[x][a] >= 0)
          difference[std::min(a, c) * k + std::max(a, c)][differenceOf(x, c, v, a)] = on;
    };
    auto place = [&](int x, int c, int v) {
      mark(x, c, v, 1);
      value[x][c] = v;
    };
    for (int x = 0; x < n; ++x) {
      place(x, 0, 0);
      place(x, 1, x);
    }
    for (int c = 2; c < k; ++c)
      place(0, c, 0);
    long placed = 0;
    const bool filled = fillOpenCells(value, n, limit, placed, rng, admissible, place, [&](int x, int c, int v) {
      value[x][c] = -2;
      mark(x, c, v, 0);
    });
    if (filled) {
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
    long placed = 0;
    const bool filled = fillOpenCells(
        value, m, limit, placed, rng, admissible, [&](int i, int j, int x) { place(i, j, x, 1); },
        [&](int i, int j, int x) { place(i, j, x, -1); });
    if (filled) {
      std::fprintf(stderr, "found after %ld restarts\n", restart);
      for (int i = 0; i < rows; ++i)
        for (int j = 0; j < k; ++j)
          std::printf(j == 0 ? "{%d" : j + 1 < k ? ", %d" : ", %d},\n", value[i][j]);
      return 0;
    }
  }
}

// GF(q) as described in the header: addition, negation, exp and log tables.
struct Field {
  int q, p, e;
  std::vector<int> exp, log;
  explicit Field(int order) : q(order), p(2), e(0), exp(order), log(order, -1) {
    while (q % p)
      ++p;
    for (int r = q; r > 1; r /= p)
      ++e;
    const int top = q / p;
    for (int f = 0; f < q; ++f) {
      std::fill(log.begin(), log.end(), -1);
      int x = 1;
      bool primitive = true;
      for (int i = 0; i < q - 1 && primitive; ++i) {
        primitive = log[x] < 0;
        log[x] = i;
        exp[i] = x;
        // x * (the polynomial of x): shift the digits, reduce the top one by f.
        int scaled = 0, weight = 1, digits = f;
        for (int d = 0; d < e; ++d, weight *= p, digits /= p)
          scaled += (digits % p) * (x / top) % p * weight;
        x = e == 1 ? x * f % q : add(x % top * p, scaled);
      }
      if (primitive && x == 1)
        return;
    }
    std::fprintf(stderr, "no field of order %d\n", q);
    std::exit(2);
  }
  int add(int a, int b) const {
    int sum = 0;
    for (int d = 0, weight = 1; d < e; ++d, weight *= p, a /= p, b /= p)
      sum += (a % p + b % p) % p * weight;
    return sum;
  }
  int sub(int a, int b) const {
    int difference = 0;
    for (int d = 0, weight = 1; d < e; ++d, weight *= p, a /= p, b /= p)
      difference += (a % p - b % p + p) % p * weight;
    return difference;
  }
  int mul(int a, int b) const { return a == 0 || b == 0 ? 0 : exp[(log[a] + log[b]) % (q - 1)]; }
};

// The zero row, then c * b for every base row b and c = g^(m i) in C0 (g the
// primitive element), -1 in a base row (a blank) printed as q.
void printDeveloped(const Field &gf, int t, const std::vector<std::vector<int>> &base) {
  const int k = static_cast<int>(base[0].size()), m = (gf.q - 1) / t;
  for (int j = 0; j < k; ++j)
    std::printf(j == 0 ? "{0" : j + 1 < k ? ", 0" : ", 0},\n");
  for (const std::vector<int> &b : base)
    for (int i = 0; i < t; ++i)
      for (int j = 0; j < k; ++j)
        std::printf(j == 0 ? "{%d" : j + 1 < k ? ", %d" : ", %d},\n", b[j] < 0 ? gf.q : gf.mul(gf.exp[i * m], b[j]));
}

int searchCyclotomicQuasiDifferenceMatrix(int q, int t, int k, unsigned seed, long limit) {
  const Field gf(q);
  const int m = (q - 1) / t, rows = m + 2;
  if ((q - 1) % t != 0 || k > rows || k < 3 || m > 64) {
    std::fprintf(stderr, "needs T | Q - 1, 3 <= K <= (Q - 1)/T + 2 <= 66\n");
    return 2;
  }
  Rng rng(seed);
  for (long restart = 0;; ++restart) {
    // -1 a blank, -2 a cell still open; used[a * k + b] the cosets met by columns a < b.
    std::vector<std::vector<int>> value(rows, std::vector<int>(k, -2));
    for (int j = 0; j < k; ++j)
      value[j][j] = -1;
    std::vector<std::uint64_t> used(k * k, 0);
    auto cosetBit = [&](int i, int j, int x, int b) {
      const int d = j < b ? gf.sub(x, value[i][b]) : gf.sub(value[i][b], x);
      return d == 0 ? 0 : std::uint64_t{1} << (gf.log[d] % m);
    };
    auto admissible = [&](int i, int j, int x) {
      for (int b = 0; b < k; ++b)
        if (b != j && value[i][b] >= 0) {
          const std::uint64_t bit = cosetBit(i, j, x, b);
          if (bit == 0 || (used[std::min(j, b) * k + std::max(j, b)] & bit) != 0)
            return false;
        }
      return true;
    };
    auto toggle = [&](int i, int j, int x) {
      for (int b = 0; b < k; ++b)
        if (b != j && value[i][b] >= 0)
          used[std::min(j, b) * k + std::max(j, b)] ^= cosetBit(i, j, x, b);
    };
    auto place = [&](int i, int j, int x) {
      toggle(i, j, x);
      value[i][j] = x;
    };
    for (int i = 0; i < rows; ++i)
      place(i, i == 0 ? 1 : 0, 0);
    place(0, 2, 1);
    long placed = 0;
    const bool filled = fillOpenCells(value, q, limit, placed, rng, admissible, place, [&](int i, int j, int x) {
      value[i][j] = -2;
      toggle(i, j, x);
    });
    if (filled) {
      std::fprintf(stderr, "found after %ld restarts\n", restart);
      printDeveloped(gf, t, value);
      return 0;
    }
    if (placed <= limit) {
      std::fprintf(stderr, "none: the search is exhausted\n");
      return 1;
    }
  }
}

int searchVector(int q, int t) {
  const Field gf(q);
  const int m = (q - 1) / t, length = m + 2;
  if ((q - 1) % t != 0 || m > 64) {
    std::fprintf(stderr, "needs T | Q - 1, (Q - 1)/T <= 64\n");
    return 2;
  }
  std::vector<int> a(length, -1);
  // Whether a_1 ... a_i keep every shift's differences in distinct cosets.
  auto fits = [&](int i) {
    for (int s = 1; s < length; ++s) {
      std::uint64_t seen = 0;
      for (int j = 1; j <= i; ++j) {
        const int other = (j + s) % length;
        if (other == 0 || other > i)
          continue;
        const int d = gf.sub(a[other], a[j]);
        const std::uint64_t bit = d == 0 ? 0 : std::uint64_t{1} << (gf.log[d] % m);
        if (bit == 0 || (seen & bit) != 0)
          return false;
        seen |= bit;
      }
    }
    return true;
  };
  std::function<bool(int)> extend = [&](int i) -> bool {
    if (i == length)
      return true;
    const int first = i == 2 ? 1 : 0, last = i <= 2 ? first : q - 1;
    for (int x = first; x <= last; ++x) {
      a[i] = x;
      if (fits(i) && extend(i + 1))
        return true;
    }
    a[i] = -1;
    return false;
  };
  if (!extend(1)) {
    std::fprintf(stderr, "no V(%d, %d)\n", m, t);
    return 1;
  }
  std::vector<std::vector<int>> base(length, std::vector<int>(length));
  for (int r = 0; r < length; ++r)
    for (int j = 0; j < length; ++j)
      base[r][j] = a[(j - r + length) % length];
  printDeveloped(gf, t, base);
  return 0;
}

// odm: G = GF(q1) x GF(q2) x ... (codes in mixed radix, the first factor
// most significant), h = (g1^e1, g2^e2, ...) acting factorwise, gi the
// primitive element of GF(qi), H = <h>.  Rows are labelled by G (column 1
// the label, column 0 zero, row 0 zero) and row(h g) = h row(g), so only
// one row per H-orbit of labels is searched; its entries must be fixed by
// the orbit's stabilizer.  A pair of columns meets every difference once
// exactly when each representative's difference d has an H-orbit as large
// as its label's and no two representatives' differences share an orbit.
int searchOrbitDifferenceMatrix(int k, unsigned seed, long limit, const std::vector<int> &orders,
                                const std::vector<int> &exponents) {
  std::vector<Field> fields;
  int n = 1;
  for (int q : orders) {
    fields.emplace_back(q);
    n *= q;
  }
  const int factors = static_cast<int>(orders.size());
  // h applied to a group element, factor by factor.
  auto act = [&](int g) {
    int image = 0, weight = 1;
    for (int f = factors; f-- > 0;) {
      const Field &gf = fields[f];
      const int digit = g % gf.q;
      g /= gf.q;
      image += (digit == 0 ? 0 : gf.exp[(gf.log[digit] + exponents[f]) % (gf.q - 1)]) * weight;
      weight *= gf.q;
    }
    return image;
  };
  auto combine = [&](int a, int b, bool subtract) {
    int sum = 0, weight = 1;
    for (int f = factors; f-- > 0;) {
      const Field &gf = fields[f];
      sum += (subtract ? gf.sub(a % gf.q, b % gf.q) : gf.add(a % gf.q, b % gf.q)) * weight;
      a /= gf.q;
      b /= gf.q;
      weight *= gf.q;
    }
    return sum;
  };
  // power[i][g] = h^i g for i < |H|; orbit[g] the size of g's H-orbit.
  std::vector<std::vector<int>> power(1, std::vector<int>(n));
  for (int g = 0; g < n; ++g)
    power[0][g] = g;
  for (;;) {
    std::vector<int> next(n);
    for (int g = 0; g < n; ++g)
      next[g] = act(power.back()[g]);
    if (next == power[0])
      break;
    power.push_back(next);
  }
  const int order = static_cast<int>(power.size());
  std::vector<int> orbit(n), representative, repOf(n, -1), stepOf(n, 0);
  for (int g = 0; g < n; ++g) {
    int size = 1;
    while (power[size % order][g] != g)
      ++size;
    orbit[g] = size;
    if (repOf[g] < 0) {
      for (int i = 0; i < size; ++i) {
        repOf[power[i][g]] = static_cast<int>(representative.size());
        stepOf[power[i][g]] = i;
      }
      representative.push_back(g);
    }
  }
  const int reps = static_cast<int>(representative.size());
  std::fprintf(stderr, "|G| = %d, |H| = %d, %d label orbits\n", n, order, reps);
  Rng rng(seed);
  for (long restart = 0;; ++restart) {
    std::vector<std::vector<int>> value(reps, std::vector<int>(k, -2));
    std::vector<std::vector<char>> used(k * k, std::vector<char>(n, 0));
    auto difference = [&](int i, int j, int x, int b) {
      return j < b ? combine(value[i][b], x, true) : combine(x, value[i][b], true);
    };
    auto admissible = [&](int i, int j, int x) {
      const int size = orbit[representative[i]];
      if (power[size % order][x] != x)
        return false;
      for (int b = 0; b < k; ++b)
        if (b != j && value[i][b] >= 0) {
          const int d = difference(i, j, x, b);
          if (orbit[d] != size || used[std::min(j, b) * k + std::max(j, b)][d])
            return false;
        }
      return true;
    };
    auto mark = [&](int i, int j, int x, char on) {
      const int size = orbit[representative[i]];
      for (int b = 0; b < k; ++b)
        if (b != j && value[i][b] >= 0) {
          const int d = difference(i, j, x, b);
          for (int s = 0; s < size; ++s)
            used[std::min(j, b) * k + std::max(j, b)][power[s][d]] = on;
        }
    };
    auto place = [&](int i, int j, int x) {
      mark(i, j, x, 1);
      value[i][j] = x;
    };
    for (int i = 0; i < reps; ++i) {
      place(i, 0, 0);
      place(i, 1, representative[i]);
      if (representative[i] == 0)
        for (int j = 2; j < k; ++j)
          place(i, j, 0);
    }
    long placed = 0;
    const bool filled = fillOpenCells(value, n, limit, placed, rng, admissible, place, [&](int i, int j, int x) {
      value[i][j] = -2;
      mark(i, j, x, 0);
    });
    if (filled) {
      std::fprintf(stderr, "found after %ld restarts; moduli", restart);
      for (const Field &gf : fields)
        for (int d = 0; d < gf.e; ++d)
          std::fprintf(stderr, " %d", gf.p);
      std::fprintf(stderr, "\n");
      std::vector<std::vector<int>> D(n, std::vector<int>(k));
      for (int g = 0; g < n; ++g)
        for (int j = 0; j < k; ++j)
          D[g][j] = power[stepOf[g]][value[repOf[g]][j]];
      for (int a = 0; a < k; ++a)
        for (int b = a + 1; b < k; ++b) {
          std::vector<char> seen(n, 0);
          for (int g = 0; g < n; ++g)
            seen[combine(D[g][b], D[g][a], true)] = 1;
          if (std::count(seen.begin(), seen.end(), 1) != n) {
            std::fprintf(stderr, "internal error: columns %d, %d\n", a, b);
            return 3;
          }
        }
      for (int g = 0; g < n; ++g)
        for (int j = 0; j < k; ++j)
          std::printf(j == 0 ? "{%d" : j + 1 < k ? ", %d" : ", %d},\n", D[g][j]);
      return 0;
    }
    if (placed <= limit) {
      std::fprintf(stderr, "none: the search is exhausted\n");
      return 1;
    }
    if (restart % 100 == 99)
      std::fprintf(stderr, "%ld restarts\n", restart + 1);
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
  if (argc == 7 && std::strcmp(argv[1], "cqdm") == 0)
    return searchCyclotomicQuasiDifferenceMatrix(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                                                 static_cast<unsigned>(std::atoi(argv[5])), std::atol(argv[6]));
  if (argc >= 6 && std::strcmp(argv[1], "odm") == 0) {
    std::vector<int> orders, exponents;
    for (int i = 5; i < argc; ++i) {
      int q = 0, e = 0;
      if (std::sscanf(argv[i], "%d:%d", &q, &e) != 2)
        break;
      orders.push_back(q);
      exponents.push_back(e);
    }
    return searchOrbitDifferenceMatrix(std::atoi(argv[2]), static_cast<unsigned>(std::atoi(argv[3])),
                                       std::atol(argv[4]), orders, exponents);
  }
  if (argc == 4 && std::strcmp(argv[1], "vqdm") == 0)
    return searchVector(std::atoi(argv[2]), std::atoi(argv[3]));
  std::fprintf(stderr, "usage: search-mols dm K SEED LIMIT m1 m2 ... | search-mols mate N SEED | "
                       "search-mols qdm M K U SEED LIMIT | search-mols cqdm Q T K SEED LIMIT | "
                       "search-mols vqdm Q T | search-mols odm K SEED LIMIT q1:e1 q2:e2 ...\n");
  return 2;
}
