// Searches for 36-run mixed arrays with many 2-level columns (kind
// mixedArray of src/construct/tabulated.cpp).  Build and run:
//
//   g++ -O2 -std=c++17 -o /tmp/search-36h scripts/search-36h.cpp
//   /tmp/search-36h frame FRAME K SOURCE SEED STEPS
//   /tmp/search-36h plex K SEED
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
// Reached: frame 3 27 latin (seeds 4, 5, 6, 7, ...), frame 33 20 latin (seeds
// 6, 7), frame 36 11 latin (seed 6), plex 8 (seeds 112, 164, 170, 254,
// 264, 271 of 1 ... 300).  Not reached with 400000 steps: frame 36 18 latin
// (seeds 1 ... 120; best cost 72), frame 36 13 (seeds 1 ... 60; 32),
// frame 36 12 (seeds 1 ... 120; 16), frame 3333 16 latin (seeds 1 ... 30;
// 192), frame 3333 12 (seeds 1 ... 60; 48), nor any of these from
// paley (seeds 1 ... 3) or from Williamson's H(36) (not kept): the frames 36
// and 3333 want other Hadamard matrices.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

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

std::vector<std::vector<char>> adj;
std::vector<int> clique, bestClique;
long nodes = 0;

bool extendClique(const std::vector<int> &cand, int K) {
  if (static_cast<int>(clique.size()) > static_cast<int>(bestClique.size()))
    bestClique = clique;
  if (static_cast<int>(clique.size()) == K)
    return true;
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
    if (extendClique(next, K))
      return true;
    clique.pop_back();
  }
  return false;
}

int plexSearch(int K) {
  std::vector<int> f(N);
  int cnt[3][n][2] = {};
  enumerateSplits(f, 0, cnt);
  const int M = static_cast<int>(splits.size());
  std::fprintf(stderr, "%d splits\n", M);
  adj.assign(M, std::vector<char>(M, 0));
  for (int a = 0; a < M; ++a)
    for (int b = 0; b < M; ++b) {
      int same = 0;
      for (int i = 0; i < N; ++i)
        same += splits[a][i] == splits[b][i];
      adj[a][b] = same == N / 2;
    }
  std::vector<int> all(M);
  for (int a = 0; a < M; ++a)
    all[a] = a;
  const bool found = extendClique(all, K);
  std::fprintf(stderr, "largest %zu (%ld nodes)\n", bestClique.size(), nodes);
  if (!found)
    return 1;
  for (int cell = 0; cell < N; ++cell) {
    std::printf("{%d, %d, %d", cell / n, cell % n, square[cell / n][cell % n]);
    for (int a : clique)
      std::printf(", %d", splits[a][cell]);
    std::printf("},\n");
  }
  return 0;
}

} // namespace

int main(int argc, char **argv) {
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
  std::fprintf(stderr, "usage: search-36h frame FRAME K SOURCE SEED STEPS | plex K SEED\n");
  return 2;
}
