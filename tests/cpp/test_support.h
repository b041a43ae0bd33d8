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

// True when every choice of t columns shows every t-tuple over 0 ... q-1
// exactly lambda times; counted with a map, independently of the library.
inline bool everyTupleExactly(const oalib::matrix<int> &A, int q, int t, int lambda) {
  const int k = static_cast<int>(A.getCols());
  std::vector<int> cols(t);
  for (int i = 0; i < t; ++i)
    cols[i] = i;
  if (t > k)
    return false;
  for (;;) {
    std::map<std::vector<int>, int> counts;
    for (std::uint64_t r = 0; r < A.getRows(); ++r) {
      std::vector<int> key(t);
      for (int i = 0; i < t; ++i) {
        key[i] = A(r, cols[i]);
        if (key[i] < 0 || key[i] >= q)
          return false;
      }
      ++counts[key];
    }
    long tuples = 1;
    for (int i = 0; i < t; ++i)
      tuples *= q;
    if (static_cast<long>(counts.size()) != tuples)
      return false;
    for (const auto &entry : counts)
      if (entry.second != lambda)
        return false;
    int i = t - 1;
    while (i >= 0 && cols[i] == k - t + i)
      --i;
    if (i < 0)
      return true;
    ++cols[i];
    for (int j = i + 1; j < t; ++j)
      cols[j] = cols[j - 1] + 1;
  }
}

#endif
