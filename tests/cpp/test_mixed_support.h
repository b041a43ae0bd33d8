// Helpers of the mixed-level tests: the independent counter of
// test_support.h as a strength assertion, arrays of the library's
// constructions as mixed arrays, and the Rao-Hamming array built straight
// from the field tables.
#ifndef OALIB_TESTS_MIXED_SUPPORT_H
#define OALIB_TESTS_MIXED_SUPPORT_H

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console_capture.h"
#include "oalib.h"
#include "mixed/mixedarray.h"
#include "test_support.h"

// Success when every t columns of A (all of them when t > k) show every
// combination of their levels exactly N / prod times and every symbol lies
// within its column's levels (unbalancedByCounting).
inline ::testing::AssertionResult mixedStrength(const oalib::mixed::MixedArray &m, int t) {
  const std::string failure = unbalancedByCounting(m.levels, m.A, t);
  if (failure.empty())
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << failure;
}

inline std::vector<int> repeated(int s, int count) { return std::vector<int>(count, s); }

// The sorted level list of m.
inline std::vector<int> sortedLevels(const oalib::mixed::MixedArray &m) {
  std::vector<int> levels = m.levels;
  std::sort(levels.begin(), levels.end());
  return levels;
}

// Facade constructions as mixed arrays.
inline oalib::mixed::MixedArray boseArray(int q, int ncol) {
  oalib::COrthogonalArray oa;
  int n = 0;
  oa.bose(q, ncol, &n);
  return oalib::mixed::symmetric(oa.getA(), q);
}

inline oalib::mixed::MixedArray bushArray(int q, int str, int ncol) {
  oalib::COrthogonalArray oa;
  int n = 0;
  oa.busht(str, q, ncol, &n);
  return oalib::mixed::symmetric(oa.getA(), q);
}

// Addelman-Kempthorne OA(2q^akn, ...) with all its columns (akn = 2 is
// OA(2q^2, 2q+1, q, 2), x0 last).
inline oalib::mixed::MixedArray addelkempArray(int q, int akn) {
  ConsoleCapture quiet;
  oalib::COrthogonalArray oa;
  int n = 0;
  if (akn == 2)
    oa.addelkemp(q, 0, &n);
  else
    oa.addelkempn(akn, q, 0, &n);
  return oalib::mixed::symmetric(oa.getA(), q);
}

// The Rao-Hamming array over GF(q): row r the vector x of GF(q)^n with the
// base-q digits of r (x_0 most significant), column c the point points[c]
// of PG(n-1, q), entry sum_i points[c][i] * x_i.  Points are the normalised
// vectors (first non-zero coordinate 1) in the order asked for, or all of
// them in increasing code order when points is empty on entry.
inline oalib::mixed::MixedArray raoHamming(int q, int n, std::vector<std::vector<int>> &points) {
  const oalib::GF gf = field(q);
  int N = 1;
  for (int i = 0; i < n; ++i)
    N *= q;
  if (points.empty())
    for (int v = 1; v < N; ++v) {
      std::vector<int> x(n);
      for (int i = n - 1, r = v; i >= 0; --i, r /= q)
        x[i] = r % q;
      int first = 0;
      while (x[first] == 0)
        ++first;
      if (x[first] == 1)
        points.push_back(x);
    }
  oalib::mixed::MixedArray m{oalib::matrix<int>(N, points.size()), repeated(q, static_cast<int>(points.size()))};
  for (int r = 0; r < N; ++r) {
    std::vector<int> x(n);
    for (int i = n - 1, v = r; i >= 0; --i, v /= q)
      x[i] = v % q;
    for (std::size_t c = 0; c < points.size(); ++c) {
      int sum = 0;
      for (int i = 0; i < n; ++i)
        sum = gf.addition(sum, gf.multiplication(points[c][i], x[i]));
      m.A(r, c) = sum;
    }
  }
  return m;
}

#endif
