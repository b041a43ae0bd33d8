// The searches that found the stored column sets of the linear arrays
// (src/construct/linearsets.cpp): sets of vectors of GF(q)^m, every t of
// them linearly independent.  Both are deterministic: the greedy search
// shuffles by std::mt19937 with its own Fisher-Yates steps, and the coset
// search walks the cosets in order.  test_linear_search.cpp re-runs them
// and compares with the stored data.
#ifndef OALIB_TESTS_LINEAR_SEARCH_H
#define OALIB_TESTS_LINEAR_SEARCH_H

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "galois/galoisfield.h"

namespace linearsearch {

// The vectors of GF(q)^m as codes (coordinate i the digit of weight q^i)
// with their sums and multiples: tabulated up to 4096 vectors, worked out
// digit by digit beyond.
struct Vectors {
  int q, m, V;
  const oalib::GF *gf;
  std::vector<int> pw, sumTable, timesTable;
  Vectors(const oalib::GF &field, int m) : q(field.q), m(m), V(1), gf(&field), pw(static_cast<std::size_t>(m), 1) {
    for (int i = 0; i < m; ++i)
      V *= q;
    for (int i = 1; i < m; ++i)
      pw[i] = pw[i - 1] * q;
    if (V > 4096)
      return;
    sumTable.resize(static_cast<std::size_t>(V) * V);
    timesTable.resize(static_cast<std::size_t>(V) * q);
    for (int a = 0; a < V; ++a) {
      for (int l = 0; l < q; ++l)
        timesTable[static_cast<std::size_t>(a) * q + l] = timesDigits(a, l);
      for (int b = 0; b < V; ++b)
        sumTable[static_cast<std::size_t>(a) * V + b] = sumDigits(a, b);
    }
  }
  int sumDigits(int a, int b) const {
    int r = 0;
    for (int i = 0; i < m; ++i, a /= q, b /= q)
      r += gf->addition(a % q, b % q) * pw[i];
    return r;
  }
  int timesDigits(int a, int l) const {
    int r = 0;
    for (int i = 0; i < m; ++i, a /= q)
      r += gf->multiplication(l, a % q) * pw[i];
    return r;
  }
  int sum(int a, int b) const {
    return sumTable.empty() ? sumDigits(a, b) : sumTable[static_cast<std::size_t>(a) * V + b];
  }
  int times(int a, int l) const {
    return timesTable.empty() ? timesDigits(a, l) : timesTable[static_cast<std::size_t>(a) * q + l];
  }
};

// The spans of the vectors chosen so far: in[j][v] when v is a
// combination of j chosen vectors (j < t).
class Span {
public:
  Span(const Vectors &vectors, int t) : q(vectors.q), t(t), V(vectors.V), vec(&vectors) {
    in.assign(static_cast<std::size_t>(t), std::vector<char>(static_cast<std::size_t>(V), 0));
    lists.assign(static_cast<std::size_t>(t), {});
    in[0][0] = 1;
    lists[0].push_back(0);
  }
  int vectors() const { return V; }
  // Whether v lies in the span of t - 1 or fewer chosen vectors.
  bool blocked(int v) const {
    for (int j = 0; j < t; ++j)
      if (in[j][v])
        return true;
    return false;
  }
  // Adds v (not blocked) to the chosen vectors.
  void add(int v) {
    for (int j = t - 1; j >= 1; --j) {
      const std::size_t size = lists[j - 1].size();
      for (std::size_t a = 0; a < size; ++a)
        for (int l = 1; l < q; ++l) {
          const int w = vec->sum(vec->times(v, l), lists[j - 1][a]);
          bool have = false;
          for (int i = 0; i <= j && !have; ++i)
            have = in[i][w];
          if (!have) {
            in[j][w] = 1;
            lists[j].push_back(w);
          }
        }
    }
  }

private:
  int q, t, V;
  const Vectors *vec;
  std::vector<std::vector<char>> in;
  std::vector<std::vector<int>> lists;
};

// The projective points of PG(m-1, q): nonzero codes whose highest nonzero
// coordinate is 1, increasing.
inline std::vector<int> projectivePoints(int q, int m) {
  std::vector<int> points;
  int V = 1;
  for (int i = 0; i < m; ++i)
    V *= q;
  for (int v = 1; v < V; ++v) {
    int top = v;
    while (top >= q)
      top /= q;
    if (top == 1)
      points.push_back(v);
  }
  return points;
}

// Swaps one chosen point for two, while one applies: for each chosen point
// in turn, the points it alone kept out, the first pair of them (in the
// order of points) that may join together.  A swap replaces the point by
// the first of the pair and appends the second.
inline void swapOneForTwo(const Vectors &vec, int t, const std::vector<int> &points, std::vector<int> &chosen) {
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (std::size_t i = 0; i < chosen.size() && !swapped; ++i) {
      Span rest(vec, t);
      for (std::size_t j = 0; j < chosen.size(); ++j)
        if (j != i)
          rest.add(chosen[j]);
      std::vector<int> open;
      for (int p : points)
        if (p != chosen[i] && !rest.blocked(p))
          open.push_back(p);
      for (std::size_t a = 0; a < open.size() && !swapped; ++a) {
        Span with = rest;
        with.add(open[a]);
        for (std::size_t b = a + 1; b < open.size() && !swapped; ++b)
          if (!with.blocked(open[b])) {
            chosen[i] = open[a];
            chosen.push_back(open[b]);
            swapped = true;
          }
      }
    }
  }
}

// Greedy with restarts: each restart walks the points in an order shuffled
// by mt19937(seed) (Fisher-Yates, position i drawn as rng() % (i + 1)),
// keeps every point outside the span of t - 1 chosen, then swaps one point
// for two while it can (swapOneForTwo); the largest set of the restarts
// (the first of equal size).
inline std::vector<int> greedyIndependentSet(const oalib::GF &gf, int t, int m, unsigned seed, int restarts) {
  std::mt19937 rng(seed);
  const std::vector<int> points = projectivePoints(gf.q, m);
  const Vectors vec(gf, m);
  std::vector<int> best;
  for (int r = 0; r < restarts; ++r) {
    std::vector<int> order = points;
    for (std::size_t i = order.size(); i-- > 1;)
      std::swap(order[i], order[rng() % (i + 1)]);
    Span span(vec, t);
    std::vector<int> chosen;
    for (int p : order)
      if (!span.blocked(p)) {
        span.add(p);
        chosen.push_back(p);
      }
    swapOneForTwo(vec, t, points, chosen);
    if (chosen.size() > best.size())
      best = chosen;
  }
  return best;
}

// The first union (in lexicographic order of coset lists) of `want` / order
// cosets of the subgroup of order `order` of GF(q^m)^* in which every t
// vectors are independent; vectors[e] is the code of x^e, e < q^m - 1, and
// coset c < (q^m - 1)/(q - 1) holds x^(c + j (q^m - 1)/order).  Empty when
// none.
inline std::vector<int> cosetSearch(const oalib::GF &gf, int t, int m, const std::vector<int> &vectors, int order,
                                    int want) {
  const int total = static_cast<int>(vectors.size());
  const int P = total / (gf.q - 1);
  const int step = total / order;
  std::vector<int> chosen;
  std::function<bool(const Span &, int)> extend = [&](const Span &span, int from) {
    if (static_cast<int>(chosen.size()) * order >= want)
      return true;
    for (int c = from; c < P && c < step; ++c) {
      Span next = span;
      bool ok = true;
      for (int j = 0; j < order && ok; ++j) {
        const int v = vectors[static_cast<std::size_t>(c + j * step)];
        ok = !next.blocked(v);
        if (ok)
          next.add(v);
      }
      if (!ok)
        continue;
      chosen.push_back(c);
      if (extend(next, c + 1))
        return true;
      chosen.pop_back();
    }
    return false;
  };
  const Vectors vec(gf, m);
  Span start(vec, t);
  if (!extend(start, 0))
    chosen.clear();
  return chosen;
}

} // namespace linearsearch

#endif
