#include "construct/raohamming.h"

#include <climits>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "base/cancel.h"
#include "base/saturate.h"
#include "galois/primes.h"

namespace oalib {
namespace oaconstruct {

std::int64_t raohammingcolumns(int q, int n) {
  if (q < 2 || n < 1)
    return 0;
  // 1 + q + ... + q^(n-1), saturating.
  std::int64_t sum = 0;
  for (int m = 0; m < n; ++m) {
    const std::int64_t term = ipowSaturated(q, m);
    if (term >= INT64_MAX - sum)
      return INT64_MAX;
    sum += term;
  }
  return sum;
}

int raohammingcheck(const GF &gf, int n, int ncol) {
  const int q = gf.q;
  if (n < 2) {
    std::ostringstream msg;
    msg << "Rao-Hamming designs need n >= 2. Had n=" << n << ".\n";
    throw std::runtime_error(msg.str());
  }
  const std::int64_t rows = ipowSaturated(q, n);
  if (rows > INT_MAX) {
    std::ostringstream msg;
    msg << "Rao-Hamming designs have q^n rows; q=" << q << " and n=" << n
        << " give more than the largest int (2147483647) can count.\n";
    throw std::runtime_error(msg.str());
  }
  const std::int64_t bound = raohammingcolumns(q, n);
  if (ncol > bound) {
    std::ostringstream msg;
    msg << "Rao-Hamming designs must have ncol <= (q^n-1)/(q-1) = " << bound << ". Had q=" << q << ", n=" << n
        << " and ncol=" << ncol << ".\n";
    throw std::runtime_error(msg.str());
  }
  if (ncol <= 0)
    throw std::runtime_error("Nonpositive number of columns requested for the Rao-Hamming design\n");
  return 1;
}

namespace {

// dst[t] = src[t] + c over GF(q) for t < len.  In characteristic 2 the codes
// add as bit strings, so the sum is an exclusive or.
void addConstant(const GF &gf, const int *src, int *dst, int len, int c) {
  if (gf.p == 2) {
    for (int t = 0; t < len; ++t)
      dst[t] = src[t] ^ c;
  } else {
    const int *plus = gf.addition.row(static_cast<std::uint64_t>(c));
    for (int t = 0; t < len; ++t)
      dst[t] = plus[src[t]];
  }
}

} // namespace

int raohamming(const GF &gf, int n, matrix<int> &A, int ncol) {
  if (raohammingcheck(gf, n, ncol) != 1)
    return 0;
  const int q = gf.q;
  const int N = primes::ipow(q, n);
  // Column block m (m = 0 ... n-1) holds the q^m points u = q^m + t, t < q^m,
  // and starts at column (q^m - 1)/(q - 1).  With r_i the base-q digit i of
  // r (least significant first), cell (r, u) = r_m + sum_(i<m) r_i t_i, so
  // block m + 1 at t' = d q^m + t equals block m at t plus
  // r_m (d - 1) + r_(m+1): each block is q shifted copies of the one before.
  std::vector<int> digit(n, 0);
  WorkMeter meter;
  for (int r = 0; r < N; ++r) {
    meter.add(static_cast<std::uint64_t>(ncol));
    int *row = A.row(static_cast<std::uint64_t>(r));
    row[0] = digit[0];
    int start = 0;   // first column of block m
    int length = 1;  // q^m
    for (int m = 0; m + 1 < n && start + length < ncol; ++m) {
      const int *block = row + start;
      int *next = row + start + length;
      const int room = ncol - (start + length);
      const int *times = gf.multiplication.row(static_cast<std::uint64_t>(digit[m]));
      const int shift = gf.addition(gf.negatives[digit[m]], digit[m + 1]);
      for (int d = 0; d < q && d * length < room; ++d) {
        const int len = room - d * length < length ? room - d * length : length;
        addConstant(gf, block, next + d * length, len, gf.addition(times[d], shift));
      }
      start += length;
      length *= q;
    }
    for (int i = 0; i < n && ++digit[i] == q; ++i)
      digit[i] = 0;
  }
  return 1;
}

} // namespace oaconstruct
} // namespace oalib
