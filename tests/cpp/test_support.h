// Shared helpers of the C++ tests: expecting an exception of a kind with an
// exact text, building matrices from row lists, and an independent counter
// of t-tuples for checking the orthogonal-array property.
#ifndef OALIB_TESTS_SUPPORT_H
#define OALIB_TESTS_SUPPORT_H

#include <gtest/gtest.h>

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
