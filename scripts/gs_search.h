// Searches for four +-1 sequences of length n whose periodic
// autocorrelations add to zero at every nonzero shift: the first rows of the
// circulants of a Goethals-Seidel array (Goethals and Seidel 1967), a
// Hadamard matrix of order 4n.  Sequences are strings of '+' and '-'.
// Used by scripts/gs_search.cpp (the command line that re-creates the
// tabulated quadruples) and by tests/cpp/test_hadamard.cpp.
#ifndef OALIB_SCRIPTS_GS_SEARCH_H
#define OALIB_SCRIPTS_GS_SEARCH_H

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace gssearch {

using Quadruple = std::vector<std::string>;

// The four +-1 sequences x as strings of '+' and '-'.
inline Quadruple signs(const std::vector<std::vector<int>> &x) {
  Quadruple q;
  for (const auto &v : x) {
    std::string s;
    for (int e : v)
      s += e > 0 ? '+' : '-';
    q.push_back(s);
  }
  return q;
}

// Periodic autocorrelation of x at shift s.
inline int paf(const std::string &x, int s) {
  const int n = static_cast<int>(x.size());
  int t = 0;
  for (int i = 0; i < n; ++i)
    t += x[i] == x[(i + s) % n] ? 1 : -1;
  return t;
}

// True for four sequences of one length whose autocorrelations cancel.
inline bool pafSumsVanish(const Quadruple &q) {
  if (q.size() != 4)
    return false;
  const int n = static_cast<int>(q[0].size());
  for (const std::string &x : q)
    if (static_cast<int>(x.size()) != n)
      return false;
  for (int s = 1; s < n; ++s) {
    int t = 0;
    for (const std::string &x : q)
      t += paf(x, s);
    if (t != 0)
      return false;
  }
  return true;
}

// Sequences constant on the orbits of Z_n under the multiplier group <m>
// (gcd(m, n) = 1), x_0 = +1: their autocorrelations are constant on the
// orbits too, so one shift per orbit (up to s ~ -s) decides.  For row sums
// a >= b, c >= d, (c, d) <= (a, b), a^2 + b^2 + c^2 + d^2 = 4n, in
// increasing a, b, c, d, the pairs (A, B) are hashed by their summed
// autocorrelations (the first pair kept for each), in increasing masks
// (bit k: orbit k, numbered by smallest element, is -1); the first (C, D),
// in increasing masks, that cancels one gives the quadruple.  Sum classes
// with more than maxPairs pairs (A, B) are skipped.  Empty when none found.
inline Quadruple orbitSearch(int n, int m, double maxPairs = 3e8) {
  std::vector<int> orbitOf(static_cast<std::size_t>(n), -1);
  int e = 0;
  for (int s = 0; s < n; ++s) {
    if (orbitOf[s] >= 0)
      continue;
    for (int x = s; orbitOf[x] < 0; x = static_cast<int>(static_cast<std::int64_t>(x) * m % n))
      orbitOf[x] = e;
    ++e;
  }
  if (e > 26)
    return {};
  std::vector<int> shifts;
  std::vector<bool> seen(static_cast<std::size_t>(e), false);
  seen[orbitOf[0]] = true;
  for (int s = 1; s < n; ++s)
    if (!seen[orbitOf[s]]) {
      seen[orbitOf[s]] = seen[orbitOf[n - s]] = true;
      shifts.push_back(s);
    }
  const std::uint32_t count = 1u << e;
  auto sequence = [&](std::uint32_t mask) {
    std::string x(static_cast<std::size_t>(n), '+');
    for (int i = 0; i < n; ++i)
      if ((mask >> orbitOf[i]) & 1u)
        x[i] = '-';
    return x;
  };
  std::vector<std::vector<int>> pafs(count);
  std::vector<int> sum(count);
  for (std::uint32_t mask = 0; mask < count; mask += 2) { // bit 0: orbit {0}
    const std::string x = sequence(mask);
    for (char c : x)
      sum[mask] += c == '+' ? 1 : -1;
    for (int s : shifts)
      pafs[mask].push_back(paf(x, s));
  }
  auto withSum = [&](int a) {
    std::vector<std::uint32_t> v;
    for (std::uint32_t mask = 0; mask < count; mask += 2)
      if (std::abs(sum[mask]) == a)
        v.push_back(mask);
    return v;
  };
  struct Hash {
    std::size_t operator()(const std::vector<int> &v) const {
      std::uint64_t h = 1469598103934665603ull;
      for (int x : v)
        h = (h ^ static_cast<std::uint64_t>(x + 4096)) * 1099511628211ull;
      return static_cast<std::size_t>(h);
    }
  };
  for (int a = 1; a * a <= 4 * n; a += 2)
    for (int b = 1; b <= a; b += 2)
      for (int c = 1; c <= a; c += 2)
        for (int d = 1; d <= c; d += 2) {
          if (a * a + b * b + c * c + d * d != 4 * n || (c == a && d > b))
            continue;
          const auto A = withSum(a), B = withSum(b), C = withSum(c), D = withSum(d);
          if (static_cast<double>(A.size()) * static_cast<double>(B.size()) > maxPairs)
            continue;
          std::unordered_map<std::vector<int>, std::pair<std::uint32_t, std::uint32_t>, Hash> first;
          std::vector<int> key(shifts.size());
          for (auto x : A)
            for (auto y : B) {
              for (std::size_t s = 0; s < shifts.size(); ++s)
                key[s] = pafs[x][s] + pafs[y][s];
              first.emplace(key, std::make_pair(x, y));
            }
          for (auto x : C)
            for (auto y : D) {
              for (std::size_t s = 0; s < shifts.size(); ++s)
                key[s] = -(pafs[x][s] + pafs[y][s]);
              const auto f = first.find(key);
              if (f != first.end())
                return {sequence(f->second.first), sequence(f->second.second), sequence(x), sequence(y)};
            }
        }
  return {};
}

// The multiplier group generated by gens in Z_n^* (each generator prime to
// n), its elements in the order of a breadth-first closure from 1.
inline std::vector<int> multiplierGroup(int n, const std::vector<int> &gens) {
  std::vector<int> group = {1 % n};
  std::vector<bool> in(static_cast<std::size_t>(n), false);
  in[1 % n] = true;
  for (std::size_t i = 0; i < group.size(); ++i)
    for (int g : gens) {
      const int y = static_cast<int>(static_cast<std::int64_t>(group[i]) * g % n);
      if (!in[y]) {
        in[y] = true;
        group.push_back(y);
      }
    }
  return group;
}

// orbit[x] for x in Z_n: the orbits of the group, numbered by their smallest
// element.
inline std::vector<int> orbitNumbers(int n, const std::vector<int> &group, int &count) {
  std::vector<int> orbit(static_cast<std::size_t>(n), -1);
  count = 0;
  for (int s = 0; s < n; ++s) {
    if (orbit[s] >= 0)
      continue;
    for (int g : group)
      orbit[static_cast<std::size_t>(static_cast<std::int64_t>(s) * g % n)] = count;
    ++count;
  }
  return orbit;
}

// Like orbitSearch, with a multiplier group of its own for each sequence:
// sequence k is constant on the orbits of <m_k> (x_0 = +1, bit j of its mask
// the sign of orbit j but for the orbit {0}).  All autocorrelations and
// spectral densities are then constant on the orbits of the shifts under the
// intersection of the groups <m_k, -1>, one shift (frequency) per orbit
// decides.  Sequences whose spectral density exceeds 4n at some frequency
// are dropped (Fletcher, Gysin and Seberry 2001), and so are pairs whose
// densities add to more.  For every ordered choice of row sums |a_k| with
// a_0^2 + ... + a_3^2 = 4n (in increasing a_0, a_1, a_2, a_3), the pairs of
// the smaller side (sequences 0, 1 or 2, 3) are hashed by their summed
// autocorrelations, the first kept, and the pairs of the other side looked
// up in increasing masks; the first match is the quadruple.  Skipped when
// the hashed side has more than maxTable pairs or the other more than
// maxScan; the scan runs on `threads` threads (the result does not depend
// on their number).  Empty when none found.
inline Quadruple groupSearch(int n, const std::vector<int> &m, int threads = 1, double maxTable = 5e7,
                             double maxScan = 4e11) {
  if (m.size() != 4)
    return {};
  // shift classes under the intersection of the groups <m_k, -1>
  std::vector<int> common(static_cast<std::size_t>(n), 0);
  for (int k = 0; k < 4; ++k)
    for (int g : multiplierGroup(n, {m[k], n - 1}))
      ++common[g];
  std::vector<int> meet;
  for (int g = 1; g < n; ++g)
    if (common[g] == 4)
      meet.push_back(g);
  int shiftOrbits = 0;
  const std::vector<int> shiftOrbit = orbitNumbers(n, meet, shiftOrbits);
  std::vector<int> shifts; // one per orbit, nonzero
  {
    std::vector<bool> seen(static_cast<std::size_t>(shiftOrbits), false);
    seen[shiftOrbit[0]] = true;
    for (int s = 1; s < n; ++s)
      if (!seen[shiftOrbit[s]]) {
        seen[shiftOrbit[s]] = true;
        shifts.push_back(s);
      }
  }
  const std::size_t S = shifts.size();
  const double bound = 4.0 * n + 1e-6;
  struct Candidate {
    std::uint32_t mask;
    std::vector<int> paf;
    std::vector<double> psd;
  };
  // candidates[k][a]: the sequences k with |row sum| = a that pass the filter
  std::vector<std::vector<std::vector<Candidate>>> candidates(4);
  std::vector<std::vector<int>> orbitOf(4);
  const double pi = std::acos(-1.0);
  for (int k = 0; k < 4; ++k) {
    int e = 0;
    orbitOf[k] = orbitNumbers(n, multiplierGroup(n, {m[k]}), e);
    if (e > 27)
      return {};
    candidates[k].assign(static_cast<std::size_t>(n) + 1, {});
    std::vector<int> size(static_cast<std::size_t>(e), 0);
    for (int i = 0; i < n; ++i)
      ++size[orbitOf[k][i]];
    // the discrete Fourier transform of orbit j's indicator at frequency t
    std::vector<double> re(static_cast<std::size_t>(e) * S, 0.0), im(static_cast<std::size_t>(e) * S, 0.0);
    for (int i = 0; i < n; ++i)
      for (std::size_t t = 0; t < S; ++t) {
        const double w = 2 * pi * static_cast<double>(static_cast<std::int64_t>(i) * shifts[t] % n) / n;
        re[orbitOf[k][i] * S + t] += std::cos(w);
        im[orbitOf[k][i] * S + t] += std::sin(w);
      }
    std::vector<int> x(static_cast<std::size_t>(n));
    for (std::uint32_t mask = 0; mask < (1u << e); mask += 2) {
      int sum = 0;
      for (int j = 0; j < e; ++j)
        sum += (mask >> j) & 1u ? -size[j] : size[j];
      if ((4 * n - sum * sum) < 0)
        continue;
      Candidate c{mask, std::vector<int>(S), std::vector<double>(S)};
      bool keep = true;
      for (std::size_t t = 0; t < S && keep; ++t) {
        double r = 0, z = 0;
        for (int j = 0; j < e; ++j) {
          const double sign = (mask >> j) & 1u ? -1.0 : 1.0;
          r += sign * re[j * S + t];
          z += sign * im[j * S + t];
        }
        c.psd[t] = r * r + z * z;
        keep = c.psd[t] <= bound;
      }
      if (!keep)
        continue;
      for (int i = 0; i < n; ++i)
        x[i] = (mask >> orbitOf[k][i]) & 1u ? -1 : 1;
      for (std::size_t t = 0; t < S; ++t)
        for (int i = 0; i < n; ++i)
          c.paf[t] += x[i] * x[(i + shifts[t]) % n];
      candidates[k][static_cast<std::size_t>(std::abs(sum))].push_back(std::move(c));
    }
  }
  auto sequence = [&](int k, std::uint32_t mask) {
    std::string s(static_cast<std::size_t>(n), '+');
    for (int i = 0; i < n; ++i)
      if ((mask >> orbitOf[k][i]) & 1u)
        s[i] = '-';
    return s;
  };
  auto pairFits = [&](const Candidate &x, const Candidate &y) {
    for (std::size_t t = 0; t < S; ++t)
      if (x.psd[t] + y.psd[t] > bound)
        return false;
    return true;
  };
  auto hashOf = [&](const Candidate &x, const Candidate &y, int sign) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::size_t t = 0; t < S; ++t)
      h = (h ^ static_cast<std::uint64_t>(sign * (x.paf[t] + y.paf[t]) + 4096)) * 1099511628211ull;
    return h;
  };
  for (int a0 = 1; a0 * a0 <= 4 * n; a0 += 2)
    for (int a1 = 1; a1 * a1 <= 4 * n; a1 += 2)
      for (int a2 = 1; a2 * a2 <= 4 * n; a2 += 2)
        for (int a3 = 1; a3 * a3 <= 4 * n; a3 += 2) {
          if (a0 * a0 + a1 * a1 + a2 * a2 + a3 * a3 != 4 * n)
            continue;
          const int a[4] = {a0, a1, a2, a3};
          const std::vector<Candidate> *L[4];
          for (int k = 0; k < 4; ++k)
            L[k] = &candidates[k][static_cast<std::size_t>(a[k])];
          const double sideA = static_cast<double>(L[0]->size()) * static_cast<double>(L[1]->size());
          const double sideB = static_cast<double>(L[2]->size()) * static_cast<double>(L[3]->size());
          if (sideA == 0 || sideB == 0)
            continue;
          const int h = sideA <= sideB ? 0 : 2, o = 2 - h; // hashed, scanned
          if (std::min(sideA, sideB) > maxTable || std::max(sideA, sideB) > maxScan)
            continue;
          // open addressing: (hash, first index, second index), first pair kept
          struct Slot {
            std::uint64_t hash;
            std::uint32_t i, j;
            bool used;
          };
          std::size_t cap = 1;
          while (cap < 2 * static_cast<std::size_t>(std::min(sideA, sideB)) + 2)
            cap *= 2;
          std::vector<Slot> table(cap, Slot{0, 0, 0, false});
          const std::vector<Candidate> &X = *L[h], &Y = *L[h + 1];
          auto sameKey = [&](const Slot &s, const Candidate &u, const Candidate &v) {
            for (std::size_t t = 0; t < S; ++t)
              if (X[s.i].paf[t] + Y[s.j].paf[t] != -(u.paf[t] + v.paf[t]))
                return false;
            return true;
          };
          for (std::uint32_t i = 0; i < X.size(); ++i)
            for (std::uint32_t j = 0; j < Y.size(); ++j) {
              if (!pairFits(X[i], Y[j]))
                continue;
              const std::uint64_t hv = hashOf(X[i], Y[j], 1);
              std::size_t p = static_cast<std::size_t>(hv) & (cap - 1);
              bool present = false;
              while (table[p].used) {
                if (table[p].hash == hv) {
                  bool same = true;
                  for (std::size_t t = 0; t < S && same; ++t)
                    same = X[table[p].i].paf[t] + Y[table[p].j].paf[t] == X[i].paf[t] + Y[j].paf[t];
                  if (same) {
                    present = true;
                    break;
                  }
                }
                p = (p + 1) & (cap - 1);
              }
              if (!present)
                table[p] = Slot{hv, i, j, true};
            }
          const std::vector<Candidate> &U = *L[o], &V = *L[o + 1];
          // The first u (in list order) with a match, and for it the first
          // v: threads take the u in turn, and the smallest found wins.
          std::atomic<std::size_t> next{0}, best{U.size()};
          auto matchOf = [&](const Candidate &u, const Candidate &v) -> const Slot * {
            if (!pairFits(u, v))
              return nullptr;
            const std::uint64_t hv = hashOf(u, v, -1);
            for (std::size_t p = static_cast<std::size_t>(hv) & (cap - 1); table[p].used; p = (p + 1) & (cap - 1))
              if (table[p].hash == hv && sameKey(table[p], u, v))
                return &table[p];
            return nullptr;
          };
          auto scan = [&] {
            for (std::size_t a; (a = next++) < best.load();)
              for (const Candidate &v : V)
                if (matchOf(U[a], v) != nullptr) {
                  for (std::size_t b = best.load(); a < b && !best.compare_exchange_weak(b, a);) {
                  }
                  break;
                }
          };
          std::vector<std::thread> pool;
          for (int id = 1; id < threads; ++id)
            pool.emplace_back(scan);
          scan();
          for (std::thread &t : pool)
            t.join();
          if (best.load() < U.size()) {
            const Candidate &u = U[best.load()];
            for (const Candidate &v : V)
              if (const Slot *slot = matchOf(u, v)) {
                Quadruple q(4);
                q[h] = sequence(h, X[slot->i].mask);
                q[h + 1] = sequence(h + 1, Y[slot->j].mask);
                q[o] = sequence(o, u.mask);
                q[o + 1] = sequence(o + 1, v.mask);
                return q;
              }
          }
        }
  return {};
}

// A uniform double in [0, 1) from the top 53 bits, the same on every platform.
inline double unitInterval(std::mt19937_64 &gen) { return static_cast<double>(gen() >> 11) * 0x1.0p-53; }

// Local search from random starts (std::mt19937_64 seeded with seed): row
// sums fixed to the decompositions of 4n in turn, moves exchange a +1 and a
// -1 within one sequence, accepted when sum_s T(s)^2 (T the summed
// autocorrelations, 1 <= s <= n/2) does not grow or with probability
// exp(-increase / temperature); restarts after `steps` moves.  Runs until
// found (or `restarts` starts); empty when none.
inline Quadruple anneal(int n, std::uint64_t seed, long steps, long restarts, double temperature) {
  std::mt19937_64 gen(seed);
  const int h = n / 2;
  std::vector<std::vector<int>> sums;
  for (int a = 1; a * a <= 4 * n; a += 2)
    for (int b = 1; b <= a; b += 2)
      for (int c = 1; c <= b; c += 2)
        for (int d = 1; d <= c; d += 2)
          if (a * a + b * b + c * c + d * d == 4 * n)
            sums.push_back({a, b, c, d});
  std::vector<std::vector<int>> x(4, std::vector<int>(static_cast<std::size_t>(n)));
  std::vector<int> T(static_cast<std::size_t>(h) + 1), next(static_cast<std::size_t>(h) + 1);
  auto flipDelta = [&](const std::vector<int> &v, int i, int s) {
    return -2 * v[i] * (v[(i + s) % n] + v[(i - s + n) % n]);
  };
  for (long restart = 0; restart < restarts; ++restart) {
    const std::vector<int> &target = sums[static_cast<std::size_t>(restart) % sums.size()];
    for (int k = 0; k < 4; ++k) {
      const int minus = (n - target[k]) / 2;
      std::vector<int> &v = x[k];
      std::fill(v.begin(), v.end(), 1);
      for (int placed = 0; placed < minus;) {
        const int i = static_cast<int>(gen() % static_cast<std::uint64_t>(n));
        if (v[i] == 1) {
          v[i] = -1;
          ++placed;
        }
      }
    }
    long cost = 0;
    for (int s = 1; s <= h; ++s) {
      T[s] = 0;
      for (int k = 0; k < 4; ++k)
        for (int i = 0; i < n; ++i)
          T[s] += x[k][i] * x[k][(i + s) % n];
      cost += static_cast<long>(T[s]) * T[s];
    }
    for (long step = 0; step < steps && cost > 0; ++step) {
      const int k = static_cast<int>(gen() % 4);
      std::vector<int> &v = x[k];
      int i, j;
      do {
        i = static_cast<int>(gen() % static_cast<std::uint64_t>(n));
        j = static_cast<int>(gen() % static_cast<std::uint64_t>(n));
      } while (v[i] == v[j]);
      for (int s = 1; s <= h; ++s)
        next[s] = T[s] + flipDelta(v, i, s);
      v[i] = -v[i];
      long total = 0;
      for (int s = 1; s <= h; ++s) {
        next[s] += flipDelta(v, j, s);
        total += static_cast<long>(next[s]) * next[s];
      }
      if (total <= cost || unitInterval(gen) < std::exp((cost - total) / temperature)) {
        v[j] = -v[j];
        T.swap(next);
        cost = total;
      } else {
        v[i] = -v[i];
      }
    }
    if (cost == 0)
      return signs(x);
  }
  return {};
}

// Turyn-type sequences TT(n): X, Y, Z of length n and W of length n - 1 with
// N_X(s) + N_Y(s) + 2 N_Z(s) + 2 N_W(s) = 0 for s >= 1 (N the aperiodic
// autocorrelation).  Local search from random starts (std::mt19937_64 from
// seed): single sign flips, accepted when sum_s F(s)^2 does not grow or with
// probability exp(-increase / temperature); a restart after `steps` flips.
// Runs until found.  Returns X, Y, Z, W.
inline Quadruple turynSearch(int n, std::uint64_t seed, long steps, double temperature) {
  std::mt19937_64 gen(seed);
  const int length[4] = {n, n, n, n - 1}, weight[4] = {1, 1, 2, 2};
  std::vector<std::vector<int>> x(4);
  std::vector<long> F(static_cast<std::size_t>(n)), next(static_cast<std::size_t>(n));
  for (;;) {
    for (int k = 0; k < 4; ++k) {
      x[k].assign(static_cast<std::size_t>(length[k]), 1);
      for (int &e : x[k])
        e = gen() & 1 ? 1 : -1;
    }
    long cost = 0;
    for (int s = 1; s < n; ++s) {
      F[s] = 0;
      for (int k = 0; k < 4; ++k)
        for (int i = 0; i + s < length[k]; ++i)
          F[s] += weight[k] * x[k][i] * x[k][i + s];
      cost += F[s] * F[s];
    }
    for (long step = 0; step < steps && cost > 0; ++step) {
      const int k = static_cast<int>(gen() % 4);
      const int i = static_cast<int>(gen() % static_cast<std::uint64_t>(length[k]));
      long total = 0;
      for (int s = 1; s < n; ++s) {
        int d = 0;
        if (i + s < length[k])
          d += x[k][i + s];
        if (i - s >= 0)
          d += x[k][i - s];
        next[s] = F[s] - 2 * weight[k] * x[k][i] * d;
        total += next[s] * next[s];
      }
      if (total <= cost || unitInterval(gen) < std::exp((cost - total) / temperature)) {
        x[k][i] = -x[k][i];
        F.swap(next);
        cost = total;
      }
    }
    if (cost == 0)
      return signs(x);
  }
}

// Turyn (1974): TT(n) = (X, Y, Z, W) gives the base sequences Z;W, Z;-W, X,
// Y of lengths 2n - 1, 2n - 1, n, n and from them the T-sequences
// T1 = ((A + B)/2; 0), T2 = ((A - B)/2; 0), T3 = (0; (C + D)/2),
// T4 = (0; (C - D)/2) of length t = 3n - 1; the Goethals-Seidel quadruple is
// T1 + T2 + T3 + T4, T1 + T2 - T3 - T4, T1 - T2 + T3 - T4, T1 - T2 - T3 + T4.
inline Quadruple fromTuryn(const Quadruple &tt) {
  auto sign = [](char c) { return c == '+' ? 1 : -1; };
  const std::string &X = tt[0], &Y = tt[1], &Z = tt[2], &W = tt[3];
  std::vector<int> A, B;
  for (char c : Z) {
    A.push_back(sign(c));
    B.push_back(sign(c));
  }
  for (char c : W) {
    A.push_back(sign(c));
    B.push_back(-sign(c));
  }
  const std::size_t m = A.size(), p = X.size(), t = m + p;
  std::vector<std::vector<int>> T(4, std::vector<int>(t, 0));
  for (std::size_t i = 0; i < m; ++i) {
    T[0][i] = (A[i] + B[i]) / 2;
    T[1][i] = (A[i] - B[i]) / 2;
  }
  for (std::size_t i = 0; i < p; ++i) {
    T[2][m + i] = (sign(X[i]) + sign(Y[i])) / 2;
    T[3][m + i] = (sign(X[i]) - sign(Y[i])) / 2;
  }
  const int signs[4][3] = {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}};
  Quadruple q;
  for (const auto &sg : signs) {
    std::string s;
    for (std::size_t i = 0; i < t; ++i)
      s += T[0][i] + sg[0] * T[1][i] + sg[1] * T[2][i] + sg[2] * T[3][i] > 0 ? '+' : '-';
    q.push_back(s);
  }
  return q;
}

} // namespace gssearch

#endif
