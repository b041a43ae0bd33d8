// Searches for 36-run mixed arrays with many 2-level columns (kind
// mixedArray of src/construct/tabulated.cpp).  Build and run:
//
//   g++ -O2 -std=c++17 -Isrc -o /tmp/search-36h scripts/search-36h.cpp src/construct/tabulated.cpp src/base/pages.cpp
//   /tmp/search-36h frame FRAME K SOURCE SEED STEPS
//   /tmp/search-36h direct FRAME K SEED STEPS
//   /tmp/search-36h plex K SEED
//   /tmp/search-36h orbit J1 J2 J3 J4 A B
//   /tmp/search-36h group K GENERATOR...
//
// frame: the runs of a Hadamard matrix H of order 36 are placed on the runs
// of a fixed frame, an OA(36, FRAME) of strength 2 with FRAME a string of
// levels: "3" (run i in group i / 12), "33" (i / 12, i / 4 mod 3), "3333"
// (four columns a, b, a + b, a + 2b of the 3 x 3 grid x = i mod 9,
// a = x / 3, b = x mod 3) or "36" (3-level (i mod 6) / 2, 6-level i / 6).
// H is normalized by one of its columns u (every row multiplied by its
// entry in column u); the other 35 columns then are the 2-level columns of
// an OA(36, 2^35), and a column balanced in every class of every frame
// column (as many +1 as -1) is orthogonal to the frame.  Simulated annealing
// over the placement (swaps of two runs, std::mt19937(SEED), STEPS per
// column u, u = 0, 1, ... in turn) minimizes the sum of the K smallest
// imbalances, the imbalance of a column being the sum over the frame's
// classes of the squared column sums; at zero the frame and the K balanced
// columns are printed (one run per line, 2-level symbol 0 for +1).
// SOURCE: "latin" (H = J - 2A, A the adjacency of the Latin square graph of
// the square drawn from std::mt19937(SEED) row by row, which is
// srg(36, 15, 6, 6), so H^2 = 36 I) or "paley" (Paley 1933 II over GF(17)).
//
// plex: OA(36, 6^3 2^K) on the cells of the Latin square drawn from
// std::mt19937(SEED): every 2-level column is a split of the cells into two
// 3-plexes (3 cells in every row, column and symbol class), cell (0, 0) in
// the first; all splits are listed (cells in order) and a depth-first
// clique search (in list order) looks for K pairwise orthogonal ones.
// Deterministic: no other random draws.
//
// orbit: OA(36, 3^4 2^(3A + B)).  Runs 3i + x, i a row of the D(12, 12, 3) d
// of src/construct/tabulated.cpp, x in GF(3); the 3-level columns are
// d(i, J) + x for the scheme columns J1 ... J4 (two of them differ by
// d(i, J) - d(i, J'), balanced over i, so they form an OA(36, 3^4)).  The
// shift s: x -> x + 1 in every block {3i, 3i + 1, 3i + 2} maps each frame
// column to itself with its symbols moved by one, so the 2-level columns
// are sought in orbits {f, sf, s^2 f}.
// A +-1 column is orthogonal to its shifts iff exactly 3 of its 12 blocks
// are constant (inner product 3 on a constant block, -1 on another); all
// columns with 3 constant blocks and balanced in every class of every frame
// column are listed, one per orbit under s and negation, by meeting in the
// middle (class sums of blocks 0 ... 5 against blocks 6 ... 11).  The
// ordered clique search looks for A orbits orthogonal under all shifts and,
// for each such clique, for B pairwise orthogonal balanced columns constant
// on the blocks (s fixes them; +1 on block 0) orthogonal to the orbits.
// Deterministic: no random draws.
//
// Reached: frame 3 27 latin (seeds 4, 5, 6, 7, ...), frame 33 20 latin (seeds
// 6, 7), frame 36 11 latin (seed 6), plex 8 (seeds 112, 164, 170, 254,
// 264, 271 of 1 ... 300).  Not reached with 400000 steps: frame 36 18 latin
// (seeds 1 ... 120; best cost 72), frame 36 13 (seeds 1 ... 60; 32),
// frame 36 12 (seeds 1 ... 120; 16), frame 3333 16 latin (seeds 1 ... 30;
// 192), frame 3333 12 (seeds 1 ... 60; 48), nor any of these from
// paley (seeds 1 ... 3) or from Williamson's H(36) (not kept): the frames 36
// and 3333 want other Hadamard matrices.  Nor did a random greedy clique
// search (not kept) over the columns balanced on the frame 3333 pass 12
// columns.
// orbit 1 2 3 4 (10932 orbits, 775516 orthogonal pairs): reached 4 4 (the
// first clique of 4 orbits admits 4 block columns: OA(36, 3^4 2^16)) and
// 3 7 (29th clique of 3); not reached 5 1 (no 5 orbits pairwise
// orthogonal), 4 5 (1064 cliques of 4, none with 5 block columns), 3 8
// (237872 cliques of 3) and 2 10 (775516 cliques of 2), so no 2^17 in this
// frame with this symmetry.
//
// group: OA(36, 3^1 6^1 2^K) on the frame 36 (run i = 6 L + 2 c + e:
// 6-level L, 3-level c, the cell 3 L + c of two runs) whose 2-level columns
// are orbits of a group of symmetries of the frame.  Each GENERATOR is 9 or
// 27 digits: pi(0) ... pi(5), rho(0) ... rho(2), then optionally s(0) ...
// s(17); it takes run 6 L + 2 c + e to 6 pi(L) + 2 rho(c) + (e xor
// s(3 L + c)).  Every column balanced on all classes of both frame columns
// is listed (class L by class, the 3-subsets of its six runs in increasing
// order of bits 2 c + e; 4785664 of them), those f kept whose image f o g
// under every g of the group is orthogonal to f, f or its complement, each
// orbit (images up to complement) once, by its least bit set; a depth-first
// search in list order then takes pairwise orthogonal orbits (f orthogonal
// to every image of f') until their sizes sum to K.  Exhaustive, no random
// draws.
//
// Reached: group 18 120453012 021354012111111111000000000, the group S3
// of (0 1 2)(3 4 5) and (1 2)(4 5) with the cells of L = 0, 1, 2
// exchanged (69184 columns kept, 5776 orbits; three orbits of 6), and no
// more than 18 there (K = 20 and 24 not reached).  Of the first 682 of
// 1229 groups of order 6 listed (an element of order 3: pi = (0 1 2)(3 4 5)
// with rho = id or (0 1 2), or pi = (0 1 2) with rho = (0 1 2); and an
// involution normalizing it; the list not kept) 9 reached K = 18, the one
// above first.  Not reached: the groups of order 9, as generated by
// 120534012 120345201 (576 orbits of 9 and 2 of one column, no two of 9
// orthogonal) or by 120453012 012345120 (2 orbits of one column).
// Translations of Z2 x Z3 x Z3 x Z2 (runs (a, b, c, e), 6-level (a, b),
// 3-level c) with free orbits fail: no balanced column is orthogonal to its
// translate by any of the three involutions (for e: each 6-level class has
// an odd number of cells holding both symbols, so all six an even number,
// and 9 would be needed), nor to all its translates by Z3^2 (the Fourier
// coefficients on the characters trivial on c and on the 6-level classes
// would need squared sums of 18 and have 0, 12, 24, 36, 48 or 72).  Also
// not reached (not kept): annealing 12 or more free columns held balanced
// on the frame (moves: the two runs of a cell exchanged, or a 2 x 2
// exchange over two 6-level and two 3-level classes), cost the sum of
// squared inner products: best 96 for K = 12.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "construct/tabulated.h"
#include "latin6.h"

namespace {

constexpr int n = 6, N = 36;
int square[n][n];

int H[N][N];

void latinHadamard() {
  for (int v = 0; v < N; ++v)
    for (int w = 0; w < N; ++w) {
      const int r1 = v / n, c1 = v % n, r2 = w / n, c2 = w % n;
      const bool adjacent = v != w && (r1 == r2 || c1 == c2 || square[r1][c1] == square[r2][c2]);
      H[v][w] = adjacent ? -1 : 1;
    }
}

void paleyHadamard() {
  const int q = 17;
  int chi[q];
  for (int a = 0; a < q; ++a)
    chi[a] = -1;
  chi[0] = 0;
  for (int a = 1; a < q; ++a)
    chi[a * a % q] = 1;
  int S[q + 1][q + 1];
  for (int i = 0; i <= q; ++i)
    for (int j = 0; j <= q; ++j)
      S[i][j] = i == j ? 0 : (i == 0 || j == 0) ? 1 : chi[((j - i) % q + q) % q];
  for (int i = 0; i <= q; ++i)
    for (int j = 0; j <= q; ++j)
      for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) {
          const int kron = a == 1 && b == 1 ? -1 : 1;
          const int diag = i == j ? (a == 0 && b == 0 ? 1 : -1) : 0;
          H[2 * i + a][2 * j + b] = S[i][j] * kron + diag;
        }
}

bool isHadamard() {
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j) {
      int s = 0;
      for (int k = 0; k < N; ++k)
        s += H[i][k] * H[j][k];
      if (s != (i == j ? N : 0))
        return false;
    }
  return true;
}

// ---- frame ------------------------------------------------------------------
std::vector<int> frameLevels;
int F[N][4];

void makeFrame(const std::string &name) {
  frameLevels.clear();
  for (char ch : name)
    frameLevels.push_back(ch - '0');
  for (int i = 0; i < N; ++i) {
    if (name == "3") {
      F[i][0] = i / 12;
    } else if (name == "33") {
      F[i][0] = i / 12;
      F[i][1] = i / 4 % 3;
    } else if (name == "3333") {
      const int x = i % 9, a = x / 3, b = x % 3;
      F[i][0] = a;
      F[i][1] = b;
      F[i][2] = (a + b) % 3;
      F[i][3] = (a + 2 * b) % 3;
    } else if (name == "36") {
      F[i][0] = i % 6 / 2;
      F[i][1] = i / 6;
    } else {
      std::fprintf(stderr, "unknown frame %s\n", name.c_str());
      std::exit(2);
    }
  }
}

int frameSearch(int K, unsigned seed, long steps) {
  const int m = static_cast<int>(frameLevels.size());
  std::mt19937 rng(seed);
  int G[N][N]; // G[row][col]: normalized H, column u dropped
  for (int u = 0; u < N; ++u) {
    for (int w = 0; w < N; ++w) {
      int c = 0;
      for (int v = 0; v < N; ++v)
        if (v != u)
          G[w][c++] = H[w][u] * H[w][v];
    }
    const int C = N - 1;
    std::vector<int> p(N);
    for (int i = 0; i < N; ++i)
      p[i] = i;
    std::shuffle(p.begin(), p.end(), rng);
    // S[j][f][class]
    std::vector<int> S(static_cast<std::size_t>(C) * 4 * 6, 0);
    auto at = [&](int j, int f, int c) -> int & { return S[(static_cast<std::size_t>(j) * 4 + f) * 6 + c]; };
    for (int i = 0; i < N; ++i)
      for (int j = 0; j < C; ++j)
        for (int f = 0; f < m; ++f)
          at(j, f, F[i][f]) += G[p[i]][j];
    std::vector<int> imb(C), sorted(C);
    auto imbalance = [&](int j) {
      int s = 0;
      for (int f = 0; f < m; ++f)
        for (int c = 0; c < frameLevels[f]; ++c)
          s += at(j, f, c) * at(j, f, c);
      return s;
    };
    auto costOf = [&](const std::vector<int> &v) {
      sorted = v;
      std::nth_element(sorted.begin(), sorted.begin() + (K - 1), sorted.end());
      long s = 0;
      for (int j = 0; j < K; ++j)
        s += sorted[j];
      return s;
    };
    for (int j = 0; j < C; ++j)
      imb[j] = imbalance(j);
    long cost = costOf(imb);
    std::vector<int> trial(C);
    double T = 8.0;
    long best = cost;
    for (long step = 0; step < steps && cost > 0; ++step) {
      T = 8.0 * (1.0 - static_cast<double>(step) / steps) + 0.3;
      const int i1 = static_cast<int>(rng() % N), i2 = static_cast<int>(rng() % N);
      bool differ = false;
      for (int f = 0; f < m; ++f)
        differ |= F[i1][f] != F[i2][f];
      if (!differ)
        continue;
      const int a = p[i1], b = p[i2];
      for (int j = 0; j < C; ++j) {
        const int d = G[b][j] - G[a][j];
        if (d == 0) {
          trial[j] = imb[j];
          continue;
        }
        int s = imb[j];
        for (int f = 0; f < m; ++f) {
          const int c1 = F[i1][f], c2 = F[i2][f];
          if (c1 == c2)
            continue;
          const int x = at(j, f, c1), y = at(j, f, c2);
          s += (x + d) * (x + d) - x * x + (y - d) * (y - d) - y * y;
        }
        trial[j] = s;
      }
      const long next = costOf(trial);
      std::uniform_real_distribution<double> U(0.0, 1.0);
      if (next <= cost || U(rng) < std::exp(-(next - cost) / T)) {
        for (int j = 0; j < C; ++j) {
          const int d = G[b][j] - G[a][j];
          if (d == 0)
            continue;
          for (int f = 0; f < m; ++f) {
            const int c1 = F[i1][f], c2 = F[i2][f];
            if (c1 == c2)
              continue;
            at(j, f, c1) += d;
            at(j, f, c2) -= d;
          }
        }
        std::swap(p[i1], p[i2]);
        imb = trial;
        cost = next;
        best = std::min(best, cost);
      }
    }
    std::fprintf(stderr, "u %d: best %ld, final %ld\n", u, best, cost);
    if (cost == 0) {
      std::vector<int> cols;
      for (int j = 0; j < C; ++j)
        if (imb[j] == 0 && static_cast<int>(cols.size()) < K)
          cols.push_back(j);
      for (int i = 0; i < N; ++i) {
        std::printf("{");
        for (int f = 0; f < m; ++f)
          std::printf("%s%d", f ? ", " : "", F[i][f]);
        for (int j : cols)
          std::printf(", %d", G[p[i]][j] > 0 ? 0 : 1);
        std::printf("},\n");
      }
      return 0;
    }
  }
  return 1;
}

// ---- direct -----------------------------------------------------------------
// K balanced +-1 columns drawn from std::mt19937(SEED), then annealed by
// swapping a +1 and a -1 of one column: the cost is the sum of the squared
// inner products of the pairs of columns and the squared column sums over
// every class of every frame column; at zero the frame and the columns are
// printed as above.  At most STEPS swaps, restarts until then.
int directSearch(int K, unsigned seed, long steps) {
  const int m = static_cast<int>(frameLevels.size());
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> U(0.0, 1.0);
  std::vector<std::vector<int>> x(K, std::vector<int>(N));
  std::vector<std::vector<int>> dot(K, std::vector<int>(K));
  std::vector<int> S(static_cast<std::size_t>(K) * 4 * 6);
  auto at = [&](int j, int f, int c) -> int & { return S[(static_cast<std::size_t>(j) * 4 + f) * 6 + c]; };
  long done = 0;
  while (done < steps) {
    for (int j = 0; j < K; ++j) {
      for (int i = 0; i < N; ++i)
        x[j][i] = i < N / 2 ? 1 : -1;
      std::shuffle(x[j].begin(), x[j].end(), rng);
    }
    long cost = 0;
    for (int j = 0; j < K; ++j)
      for (int l = 0; l < K; ++l) {
        int d = 0;
        for (int i = 0; i < N; ++i)
          d += x[j][i] * x[l][i];
        dot[j][l] = d;
        if (j < l)
          cost += static_cast<long>(d) * d;
      }
    std::fill(S.begin(), S.end(), 0);
    for (int j = 0; j < K; ++j)
      for (int i = 0; i < N; ++i)
        for (int f = 0; f < m; ++f)
          at(j, f, F[i][f]) += x[j][i];
    for (int j = 0; j < K; ++j)
      for (int f = 0; f < m; ++f)
        for (int c = 0; c < frameLevels[f]; ++c)
          cost += static_cast<long>(at(j, f, c)) * at(j, f, c);
    const long run = std::min(steps - done, 50000000L);
    for (long step = 0; step < run && cost > 0; ++step) {
      const double T = 40.0 * (1.0 - static_cast<double>(step) / run) + 1.0;
      const int j = static_cast<int>(rng() % K);
      const int a = static_cast<int>(rng() % N), b = static_cast<int>(rng() % N);
      if (x[j][a] != 1 || x[j][b] != -1)
        continue;
      long delta = 0;
      for (int l = 0; l < K; ++l)
        if (l != j) {
          const int d = dot[j][l] + 2 * (x[l][b] - x[l][a]);
          delta += static_cast<long>(d) * d - static_cast<long>(dot[j][l]) * dot[j][l];
        }
      for (int f = 0; f < m; ++f) {
        const int ca = F[a][f], cb = F[b][f];
        if (ca == cb)
          continue;
        const int sa = at(j, f, ca), sb = at(j, f, cb);
        delta += (sa - 2) * (sa - 2) - sa * sa + (sb + 2) * (sb + 2) - sb * sb;
      }
      if (delta <= 0 || U(rng) < std::exp(-delta / T)) {
        for (int l = 0; l < K; ++l)
          if (l != j) {
            dot[j][l] += 2 * (x[l][b] - x[l][a]);
            dot[l][j] = dot[j][l];
          }
        for (int f = 0; f < m; ++f) {
          at(j, f, F[a][f]) -= 2;
          at(j, f, F[b][f]) += 2;
        }
        x[j][a] = -1;
        x[j][b] = 1;
        cost += delta;
      }
    }
    done += run;
    std::fprintf(stderr, "after %ld steps: cost %ld\n", done, cost);
    if (cost == 0) {
      for (int i = 0; i < N; ++i) {
        std::printf("{");
        for (int f = 0; f < m; ++f)
          std::printf("%s%d", f ? ", " : "", F[i][f]);
        for (int j = 0; j < K; ++j)
          std::printf(", %d", x[j][i] > 0 ? 0 : 1);
        std::printf("},\n");
      }
      return 0;
    }
  }
  return 1;
}

// ---- plex ---------------------------------------------------------------------
std::vector<std::vector<int>> splits;

void enumerateSplits(std::vector<int> &f, int cell, int cnt[3][n][2]) {
  if (cell == N) {
    splits.push_back(f);
    return;
  }
  const int r = cell / n, c = cell % n, s = square[r][c];
  for (int x = 0; x < (cell == 0 ? 1 : 2); ++x) {
    if (cnt[0][r][x] == 3 || cnt[1][c][x] == 3 || cnt[2][s][x] == 3)
      continue;
    ++cnt[0][r][x], ++cnt[1][c][x], ++cnt[2][s][x];
    f[cell] = x;
    enumerateSplits(f, cell + 1, cnt);
    --cnt[0][r][x], --cnt[1][c][x], --cnt[2][s][x];
  }
}

// Ordered depth-first search for a K-clique of adj: candidates in list order,
// each clique of K vertices handed to accept, which ends the search by
// returning true.  At most 200000000 nodes.
struct CliqueSearch {
  std::vector<std::vector<char>> adj;
  std::function<bool(const std::vector<int> &)> accept = [](const std::vector<int> &) { return true; };
  std::vector<int> clique, best;
  long nodes = 0;

  bool extend(const std::vector<int> &cand, int K) {
    if (clique.size() > best.size())
      best = clique;
    if (static_cast<int>(clique.size()) == K)
      return accept(clique);
    if (static_cast<int>(clique.size() + cand.size()) < K || ++nodes > 200000000)
      return false;
    for (std::size_t i = 0; i < cand.size(); ++i) {
      if (static_cast<int>(clique.size() + cand.size() - i) < K)
        return false;
      std::vector<int> next;
      for (std::size_t k = i + 1; k < cand.size(); ++k)
        if (adj[cand[i]][cand[k]])
          next.push_back(cand[k]);
      clique.push_back(cand[i]);
      if (extend(next, K))
        return true;
      clique.pop_back();
    }
    return false;
  }

  bool run(int K) {
    std::vector<int> all(adj.size());
    for (std::size_t a = 0; a < all.size(); ++a)
      all[a] = static_cast<int>(a);
    return extend(all, K);
  }
};

int plexSearch(int K) {
  std::vector<int> f(N);
  int cnt[3][n][2] = {};
  enumerateSplits(f, 0, cnt);
  const int M = static_cast<int>(splits.size());
  std::fprintf(stderr, "%d splits\n", M);
  CliqueSearch search;
  search.adj.assign(M, std::vector<char>(M, 0));
  for (int a = 0; a < M; ++a)
    for (int b = 0; b < M; ++b) {
      int same = 0;
      for (int i = 0; i < N; ++i)
        same += splits[a][i] == splits[b][i];
      search.adj[a][b] = same == N / 2;
    }
  const bool found = search.run(K);
  std::fprintf(stderr, "largest %zu (%ld nodes)\n", search.best.size(), search.nodes);
  if (!found)
    return 1;
  const std::vector<int> &clique = search.clique;
  for (int cell = 0; cell < N; ++cell) {
    std::printf("{%d, %d, %d", cell / n, cell % n, square[cell / n][cell % n]);
    for (int a : clique)
      std::printf(", %d", splits[a][cell]);
    std::printf("},\n");
  }
  return 0;
}

// ---- orbit ------------------------------------------------------------------
// Runs 3i + x, i a row of D(12, 12, 3), x in GF(3); a 2-level column is a
// mask, bit r set where run r holds -1.
using Mask = std::uint64_t;
constexpr Mask allRuns = (Mask{1} << N) - 1;
int orbitFrame[N][4];

// x -> x + s in every block of three runs.
Mask shifted(Mask f, int s) {
  Mask g = 0;
  for (int i = 0; i < N / 3; ++i)
    for (int x = 0; x < 3; ++x)
      if (f >> (3 * i + (x + s) % 3) & 1)
        g |= Mask{1} << (3 * i + x);
  return g;
}

// The least of the six columns of f's orbit under the shifts and negation.
Mask orbitRepresentative(Mask f) {
  Mask least = allRuns;
  for (int s = 0; s < 3; ++s)
    least = std::min({least, shifted(f, s), shifted(f, s) ^ allRuns});
  return least;
}

int innerProduct(Mask a, Mask b) { return N - 2 * __builtin_popcountll(a ^ b); }

// Every column balanced in all classes of the frame with exactly three
// constant blocks, one per orbit, by meeting in the middle: the class sums
// and constant blocks of blocks 0 ... 5 against those of blocks 6 ... 11.
std::vector<Mask> frameOrbits() {
  using Key = std::vector<int>; // 12 class sums, then the constant blocks
  auto keyOf = [](int code, int first, int sign) {
    Key key(13, 0);
    for (int i = 0; i < 6; ++i) {
      const int p = code >> (3 * i) & 7;
      key[12] += p == 0 || p == 7;
      for (int x = 0; x < 3; ++x)
        for (int f = 0; f < 4; ++f)
          key[3 * f + orbitFrame[3 * (first + i) + x][f]] += sign * (p >> x & 1 ? -1 : 1);
    }
    return key;
  };
  std::map<Key, std::vector<Mask>> left;
  for (int code = 0; code < 1 << 18; ++code) {
    const Key key = keyOf(code, 0, 1);
    if (key[12] <= 3)
      left[key].push_back(static_cast<Mask>(code));
  }
  std::vector<Mask> orbits;
  std::set<Mask> seen;
  for (int code = 0; code < 1 << 18; ++code) {
    Key key = keyOf(code, 6, -1);
    if (key[12] > 3)
      continue;
    key[12] = 3 - key[12];
    const auto it = left.find(key);
    if (it == left.end())
      continue;
    for (Mask l : it->second) {
      const Mask f = orbitRepresentative(l | static_cast<Mask>(code) << 18);
      if (seen.insert(f).second)
        orbits.push_back(f);
    }
  }
  return orbits;
}

int orbitSearch(const int frameCols[4], int A, int B) {
  namespace tabulated = oalib::tabulated;
  const tabulated::Table *scheme = tabulated::find(tabulated::Kind::differenceScheme, 12, 12, 3);
  for (int i = 0; i < N / 3; ++i)
    for (int x = 0; x < 3; ++x)
      for (int f = 0; f < 4; ++f)
        orbitFrame[3 * i + x][f] = (scheme->entries[12 * i + frameCols[f]] + x) % 3;
  const std::vector<Mask> orbits = frameOrbits();
  const int M = static_cast<int>(orbits.size());
  CliqueSearch search;
  search.adj.assign(M, std::vector<char>(M, 0));
  for (int a = 0; a < M; ++a)
    for (int b = 0; b < M; ++b)
      search.adj[a][b] = a != b && innerProduct(orbits[a], orbits[b]) == 0 &&
                         innerProduct(orbits[a], shifted(orbits[b], 1)) == 0 &&
                         innerProduct(orbits[a], shifted(orbits[b], 2)) == 0;
  // The columns constant on blocks, +1 on block 0, balanced.
  std::vector<Mask> blockColumns;
  for (int c = 0; c < 1 << 12; ++c)
    if (__builtin_popcount(static_cast<unsigned>(c)) == 6 && (c & 1) == 0) {
      Mask m = 0;
      for (int i = 0; i < 12; ++i)
        if (c >> i & 1)
          m |= Mask{7} << (3 * i);
      blockColumns.push_back(m);
    }
  long cliques = 0;
  std::vector<Mask> columns;
  search.accept = [&](const std::vector<int> &clique) {
    ++cliques;
    std::vector<Mask> fit;
    for (Mask h : blockColumns) {
      bool orthogonal = true;
      for (int a : clique)
        orthogonal = orthogonal && innerProduct(h, orbits[a]) == 0;
      if (orthogonal)
        fit.push_back(h);
    }
    CliqueSearch inner;
    const int F = static_cast<int>(fit.size());
    inner.adj.assign(F, std::vector<char>(F, 0));
    for (int a = 0; a < F; ++a)
      for (int b = 0; b < F; ++b)
        inner.adj[a][b] = a != b && innerProduct(fit[a], fit[b]) == 0;
    if (!inner.run(B))
      return false;
    for (int a : clique)
      for (int s = 0; s < 3; ++s)
        columns.push_back(shifted(orbits[a], s));
    for (int h : inner.clique)
      columns.push_back(fit[h]);
    return true;
  };
  const bool found = search.run(A);
  std::fprintf(stderr, "%d orbits, %ld cliques of %d\n", M, cliques, A);
  if (!found)
    return 1;
  for (int r = 0; r < N; ++r) {
    std::printf("{");
    for (int f = 0; f < 4; ++f)
      std::printf("%s%d", f ? ", " : "", orbitFrame[r][f]);
    for (Mask c : columns)
      std::printf(", %d", static_cast<int>(c >> r & 1));
    std::printf("},\n");
  }
  return 0;
}

// ---- group ------------------------------------------------------------------
// Run i = 6 L + 2 c + e of the frame 36 (L = i / 6 its 6-level symbol, c =
// (i mod 6) / 2 its 3-level one, e in {0, 1}; cell 3 L + c holds two runs).
// A 2-level column is a Mask f (bit i: symbol 1 in run i).
using Perm = std::vector<int>;
std::vector<Perm> frameGroup;

Mask compose(Mask f, const Perm &g) { // f o g
  Mask r = 0;
  for (int i = 0; i < N; ++i)
    if (f >> g[i] & 1)
      r |= Mask{1} << i;
  return r;
}

// The group generated by the arguments, sorted (the identity first).
bool makeFrameGroup(int count, char **gens) {
  std::vector<Perm> generators;
  for (int a = 0; a < count; ++a) {
    const std::string s = gens[a];
    if (s.size() != 9 && s.size() != 27)
      return false;
    Perm g(N);
    for (int i = 0; i < N; ++i) {
      const int L = i / 6, c = i % 6 / 2, e = i % 2, swap = s.size() == 27 ? s[9 + 3 * L + c] - '0' : 0;
      g[i] = 6 * (s[L] - '0') + 2 * (s[6 + c] - '0') + (e ^ swap);
    }
    std::vector<int> seen(N, 0);
    for (int i = 0; i < N; ++i)
      if (g[i] < 0 || g[i] >= N || seen[g[i]]++)
        return false;
    generators.push_back(g);
  }
  Perm id(N);
  for (int i = 0; i < N; ++i)
    id[i] = i;
  std::set<Perm> closed = {id};
  std::vector<Perm> fresh = {id};
  while (!fresh.empty()) {
    std::vector<Perm> next;
    for (const Perm &q : fresh)
      for (const Perm &g : generators) {
        Perm r(N);
        for (int i = 0; i < N; ++i)
          r[i] = g[q[i]];
        if (closed.insert(r).second)
          next.push_back(r);
      }
    fresh = next;
  }
  frameGroup.assign(closed.begin(), closed.end());
  return true;
}

std::vector<Mask> keptColumns;
long balancedColumns = 0;

// f o g orthogonal to f, f itself or its complement.
bool fitsGroup(Mask f) {
  for (std::size_t k = 1; k < frameGroup.size(); ++k) {
    const int p = innerProduct(f, compose(f, frameGroup[k]));
    if (p != 0 && p != N && p != -N)
      return false;
  }
  return true;
}

// Class L by class, its 3-subsets of the 6 runs in increasing order (bit
// 2 c + e), 6 runs of symbol 1 in every 3-level class.
void enumerateColumns(int L, Mask f, int ones[3]) {
  if (L == n) {
    if (ones[0] != 6 || ones[1] != 6 || ones[2] != 6)
      return;
    ++balancedColumns;
    if (fitsGroup(f))
      keptColumns.push_back(f);
    return;
  }
  for (int m = 0; m < 64; ++m) {
    if (__builtin_popcount(m) != 3)
      continue;
    int add[3];
    for (int c = 0; c < 3; ++c)
      add[c] = __builtin_popcount(m >> 2 * c & 3);
    if (ones[0] + add[0] > 6 || ones[1] + add[1] > 6 || ones[2] + add[2] > 6)
      continue;
    for (int c = 0; c < 3; ++c)
      ones[c] += add[c];
    enumerateColumns(L + 1, f | static_cast<Mask>(m) << 6 * L, ones);
    for (int c = 0; c < 3; ++c)
      ones[c] -= add[c];
  }
}

// The distinct columns f o g, g in group order, complements dropped.
std::vector<Mask> imagesOf(Mask f) {
  std::vector<Mask> columns;
  for (const Perm &g : frameGroup) {
    const Mask h = compose(f, g);
    bool old = false;
    for (Mask x : columns)
      old |= x == h || x == (h ^ allRuns);
    if (!old)
      columns.push_back(h);
  }
  return columns;
}

std::vector<Mask> groupOrbits;
std::vector<int> groupOrbitSize;
std::vector<std::vector<std::uint64_t>> groupAdj;
std::vector<int> chosenOrbits;
long groupNodes = 0;

bool extendGroupOrbits(const std::vector<int> &cand, int size, int K) {
  if (size == K)
    return true;
  if (++groupNodes > 2000000000L)
    return false;
  for (std::size_t i = 0; i < cand.size(); ++i) {
    const int v = cand[i];
    if (size + groupOrbitSize[v] > K)
      continue;
    std::vector<int> next;
    for (std::size_t k = i + 1; k < cand.size(); ++k)
      if (groupAdj[v][cand[k] >> 6] >> (cand[k] & 63) & 1)
        next.push_back(cand[k]);
    chosenOrbits.push_back(v);
    if (extendGroupOrbits(next, size + groupOrbitSize[v], K))
      return true;
    chosenOrbits.pop_back();
  }
  return false;
}

int groupSearch(int K) {
  int ones[3] = {0, 0, 0};
  enumerateColumns(0, 0, ones);
  for (Mask f : keptColumns) {
    Mask least = f;
    for (const Perm &g : frameGroup) {
      const Mask h = compose(f, g);
      least = std::min({least, h, h ^ allRuns});
    }
    if (least == f) {
      groupOrbits.push_back(f);
      groupOrbitSize.push_back(static_cast<int>(imagesOf(f).size()));
    }
  }
  const int M = static_cast<int>(groupOrbits.size());
  std::fprintf(stderr, "group of %zu, %ld balanced columns, %zu kept, %d orbits\n", frameGroup.size(), balancedColumns,
               keptColumns.size(), M);
  if (M > 20000) {
    std::fprintf(stderr, "more than 20000 orbits: a larger group is needed\n");
    return 2;
  }
  std::vector<std::vector<Mask>> images(M);
  for (int v = 0; v < M; ++v)
    for (const Perm &g : frameGroup)
      images[v].push_back(compose(groupOrbits[v], g));
  groupAdj.assign(M, std::vector<std::uint64_t>((M + 63) / 64, 0));
  for (int v = 0; v < M; ++v)
    for (int w = v + 1; w < M; ++w) {
      bool orthogonal = true;
      for (std::size_t k = 0; k < frameGroup.size() && orthogonal; ++k)
        orthogonal = innerProduct(groupOrbits[v], images[w][k]) == 0;
      if (orthogonal) {
        groupAdj[v][w >> 6] |= std::uint64_t{1} << (w & 63);
        groupAdj[w][v >> 6] |= std::uint64_t{1} << (v & 63);
      }
    }
  std::vector<int> all(M);
  for (int v = 0; v < M; ++v)
    all[v] = v;
  if (!extendGroupOrbits(all, 0, K)) {
    std::fprintf(stderr, "no %d columns (%ld nodes)\n", K, groupNodes);
    return 1;
  }
  std::vector<Mask> columns;
  for (int v : chosenOrbits) {
    std::fprintf(stderr, "orbit %09llx of %d\n", static_cast<unsigned long long>(groupOrbits[v]), groupOrbitSize[v]);
    for (Mask h : imagesOf(groupOrbits[v]))
      columns.push_back(h);
  }
  for (int i = 0; i < N; ++i) {
    std::printf("{%d, %d", i % 6 / 2, i / 6);
    for (Mask h : columns)
      std::printf(", %d", static_cast<int>(h >> i & 1));
    std::printf("},\n");
  }
  return 0;
}

} // namespace

int main(int argc, char **argv) {
  if (argc >= 4 && std::strcmp(argv[1], "group") == 0) {
    if (!makeFrameGroup(argc - 3, argv + 3)) {
      std::fprintf(stderr, "a generator is 9 or 27 digits that permute the runs\n");
      return 2;
    }
    return groupSearch(std::atoi(argv[2]));
  }
  if (argc == 8 && std::strcmp(argv[1], "orbit") == 0) {
    int frameCols[4];
    for (int f = 0; f < 4; ++f)
      frameCols[f] = std::atoi(argv[2 + f]);
    return orbitSearch(frameCols, std::atoi(argv[6]), std::atoi(argv[7]));
  }
  if (argc == 4 && std::strcmp(argv[1], "plex") == 0) {
    drawLatinSquare6(static_cast<unsigned>(std::atoi(argv[3])), square);
    return plexSearch(std::atoi(argv[2]));
  }
  if (argc == 6 && std::strcmp(argv[1], "direct") == 0) {
    makeFrame(argv[2]);
    return directSearch(std::atoi(argv[3]), static_cast<unsigned>(std::atoi(argv[4])), std::atol(argv[5]));
  }
  if (argc == 7 && std::strcmp(argv[1], "frame") == 0) {
    makeFrame(argv[2]);
    const int K = std::atoi(argv[3]);
    const unsigned seed = static_cast<unsigned>(std::atoi(argv[5]));
    if (std::strcmp(argv[4], "latin") == 0) {
      drawLatinSquare6(seed, square);
      latinHadamard();
    } else {
      paleyHadamard();
    }
    if (!isHadamard()) {
      std::fprintf(stderr, "not a Hadamard matrix\n");
      return 2;
    }
    return frameSearch(K, seed, std::atol(argv[6]));
  }
  std::fprintf(stderr, "usage: search-36h frame FRAME K SOURCE SEED STEPS | direct FRAME K SEED STEPS | plex K SEED | "
                       "orbit J1 J2 J3 J4 A B | group K GENERATOR...\n");
  return 2;
}
