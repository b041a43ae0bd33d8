// Shared helpers of the C++ tests: expecting an exception of a kind with an
// exact text, field arithmetic by polynomials independent of the tables,
// building matrices from row lists, and an independent counter of t-tuples
// for checking the orthogonal-array property.
#ifndef OALIB_TESTS_SUPPORT_H
#define OALIB_TESTS_SUPPORT_H

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/matrix.h"
#include "galois/galoisfield.h"

// Runs f and checks that it throws exactly the kind E with the text expected.
template <class E> ::testing::AssertionResult throwsWith(const std::function<void()> &f, const std::string &expected) {
  try {
    f();
  } catch (const E &e) {
    if (expected == e.what())
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "text was [" << e.what() << "], expected [" << expected << "]";
  } catch (const std::exception &e) {
    return ::testing::AssertionFailure() << "other exception kind with text [" << e.what() << "]";
  }
  return ::testing::AssertionFailure() << "nothing was thrown";
}

// Arithmetic of GF(p^n) on element codes (base-p digits, constant term
// first): polynomials over GF(p) multiplied and reduced modulo the monic
// f = x^n - sum a_k x^k, written independently of the library's tables.
namespace polyfield {

using Poly = std::vector<std::int64_t>;

inline Poly mulmod(const Poly &a, const Poly &b, const std::vector<int> &xtn, int p) {
  const std::size_t n = xtn.size();
  Poly w(2 * n - 1, 0);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j)
      w[i + j] = (w[i + j] + a[i] * b[j]) % p;
  for (std::size_t d = 2 * n - 2; d >= n; --d) {
    const std::int64_t top = w[d];
    w[d] = 0;
    for (std::size_t k = 0; k < n; ++k)
      w[d - n + k] = (w[d - n + k] + top * xtn[k]) % p;
  }
  w.resize(n);
  return w;
}

inline Poly digits(int code, int p, int n) {
  Poly d(n);
  for (int k = 0; k < n; ++k) {
    d[k] = code % p;
    code /= p;
  }
  return d;
}

inline int codeOf(const Poly &d, int p) {
  int code = 0;
  for (std::size_t k = d.size(); k-- > 0;)
    code = code * p + static_cast<int>(d[k]);
  return code;
}

// Sums and products of codes of the field defined by p and xtn (n = its size).
struct Arithmetic {
  int p;
  std::vector<int> xtn;
  int n() const { return static_cast<int>(xtn.size()); }
  int add(int a, int b) const {
    const Poly x = digits(a, p, n()), y = digits(b, p, n());
    Poly sum(xtn.size());
    for (std::size_t k = 0; k < xtn.size(); ++k)
      sum[k] = (x[k] + y[k]) % p;
    return codeOf(sum, p);
  }
  int mul(int a, int b) const { return codeOf(mulmod(digits(a, p, n()), digits(b, p, n()), xtn, p), p); }
};

} // namespace polyfield

// GF(q) from the catalogue.
inline oalib::GF field(int q) {
  oalib::GF gf;
  oalib::galoisfield::GF_getfield(q, gf);
  return gf;
}

inline oalib::matrix<int> matrixFromRows(const std::vector<std::vector<int>> &rows) {
  oalib::matrix<int> A(rows.size(), rows.empty() ? 0 : rows[0].size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = 0; j < rows[i].size(); ++j)
      A(i, j) = rows[i][j];
  return A;
}

inline std::vector<std::vector<int>> rowsOf(const oalib::matrix<int> &A) {
  std::vector<std::vector<int>> rows;
  for (std::uint64_t i = 0; i < A.getRows(); ++i)
    rows.push_back(A.getrow(i));
  return rows;
}

// The independent counter of the tests (a map per column set, no library
// code): "" when every symbol of A lies within its column's levels and every
// t columns (all of them when t > k) show every combination of their levels
// exactly N / prod times; otherwise what fails first.
inline std::string unbalancedByCounting(const std::vector<int> &levels, const oalib::matrix<int> &A, int t) {
  const int N = static_cast<int>(A.getRows()), k = static_cast<int>(A.getCols());
  if (static_cast<int>(levels.size()) != k)
    return "levels has " + std::to_string(levels.size()) + " entries for " + std::to_string(k) + " columns";
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < k; ++j)
      if (A(i, j) < 0 || A(i, j) >= levels[j])
        return "symbol " + std::to_string(A(i, j)) + " at (" + std::to_string(i) + ", " + std::to_string(j) + ")";
  const int u = t < k ? t : k;
  std::vector<int> cols(u);
  for (int i = 0; i < u; ++i)
    cols[i] = i;
  for (;;) {
    long cells = 1;
    for (int c : cols)
      cells *= levels[c];
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < N; ++i) {
      std::vector<int> key;
      for (int c : cols)
        key.push_back(A(i, c));
      ++counts[key];
    }
    bool ok = N % cells == 0 && static_cast<long>(counts.size()) == cells;
    for (const auto &entry : counts)
      ok = ok && entry.second == N / cells;
    if (!ok) {
      std::string which;
      for (int c : cols)
        which += " " + std::to_string(c);
      return "columns" + which + " are not balanced";
    }
    int i = u - 1;
    while (i >= 0 && cols[i] == k - u + i)
      --i;
    if (i < 0)
      return "";
    ++cols[i];
    for (int j = i + 1; j < u; ++j)
      cols[j] = cols[j - 1] + 1;
  }
}

// True when every choice of t columns (t <= k) shows every t-tuple over
// 0 ... q-1 exactly lambda times (by unbalancedByCounting).
inline bool everyTupleExactly(const oalib::matrix<int> &A, int q, int t, int lambda) {
  const int k = static_cast<int>(A.getCols());
  long long runs = lambda;
  for (int i = 0; i < t && runs <= static_cast<long long>(A.getRows()); ++i)
    runs *= q;
  return t <= k && runs == static_cast<long long>(A.getRows()) &&
         unbalancedByCounting(std::vector<int>(static_cast<std::size_t>(k), q), A, t).empty();
}

#endif
