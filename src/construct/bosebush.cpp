#include "construct/bosebush.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "base/cancel.h"
#include "base/console.h"
#include "galois/primes.h"

namespace oalib {
namespace oaconstruct {

namespace {

// Stretches shorter than this many ints are looked up rather than copied.
constexpr std::int64_t kShortestCopy = 8;

// The s rows of element i's block, row k at block + k*stride: cell (k, j),
// j < cols, is (i*j mod s) + k in GF(Q).  times is row i of the product
// table, lowDigits[v] = v mod s, and reduced is room for cols ints.
//
// In characteristic 2 the sum of two codes is their exclusive or.
//
// In odd characteristic p the codes are added digit by digit modulo p.  For
// L = p^t, 1 <= a < p and j' < L the code a*L + j' is the field sum of a*L
// and j', and i*(u + v) mod s = (i*u mod s) + (i*v mod s); so cells
// a*L ... a*L + L-1 of row k are cells 0 ... L-1 of row k + (i*a*L mod s),
// another row of the same block.  The first columns are looked up; every
// further stretch of L columns is a copy of the first L columns of a row.
void writeBlock(const GF &gf, int s, const int *times, const std::vector<int> &lowDigits,
                std::vector<int> &reduced, int cols, int *block, std::uint64_t stride) {
  if (gf.p == 2) {
    for (int j = 0; j < cols; ++j)
      reduced[j] = lowDigits[times[j]];
    for (int k = 0; k < s; ++k) {
      int *row = block + k * stride;
      for (int j = 0; j < cols; ++j)
        row[j] = reduced[j] ^ k;
    }
    return;
  }
  std::int64_t head = gf.p;
  while (head < kShortestCopy)
    head *= gf.p;
  head = std::min<std::int64_t>(head, cols);
  for (int j = 0; j < head; ++j)
    reduced[j] = lowDigits[times[j]];
  for (int k = 0; k < s; ++k) {
    int *row = block + k * stride;
    const int *plus = gf.addition.row(k);
    for (int j = 0; j < head; ++j)
      row[j] = plus[reduced[j]];
  }
  for (std::int64_t L = head; L < cols; L *= gf.p)
    for (std::int64_t start = L; start < std::min<std::int64_t>(gf.p * L, cols); start += L) {
      const std::size_t bytes =
          static_cast<std::size_t>(std::min<std::int64_t>(L, cols - start)) * sizeof(int);
      const int *shift = gf.addition.row(lowDigits[times[start]]);
      for (int k = 0; k < s; ++k)
        std::memcpy(block + k * stride + start, block + shift[k] * stride, bytes);
    }
}

// Writes OA(lam*s^2, ncol, s, 2) from GF(Q), Q = lam*s.  Row i*s + k holds,
// in column j < lam*s, (i*j mod s) + k: the code of the product i*j keeps
// its low base-p digits, which is the integer code reduced modulo s, and
// the sum is taken in GF(Q).  Column lam*s, when asked for, holds i mod s.
void writeBoseBush(const GF &gf, int s, int lam, matrix<int> &A, int ncol) {
  const std::int64_t width = std::int64_t{lam} * s;
  const int cols = static_cast<int>(std::min<std::int64_t>(ncol, width));
  const bool lastColumn = ncol == width + 1;
  // lowDigits[v] = v mod s for every code v, counted rather than divided.
  std::vector<int> lowDigits(std::max(gf.q, 0));
  for (int v = 0, low = 0; v < gf.q; ++v, low = low + 1 == s ? 0 : low + 1)
    lowDigits[v] = low;
  std::vector<int> reduced(std::max(cols, 0));
  WorkMeter meter; // one poll per block of s rows
  for (int i = 0; i < gf.q; ++i) {
    meter.add(static_cast<std::uint64_t>(s) * A.getCols());
    int *block = A.row(static_cast<std::uint64_t>(i) * s);
    writeBlock(gf, s, gf.multiplication.row(i), lowDigits, reduced, cols, block, A.getCols());
    if (lastColumn)
      for (int k = 0; k < s; ++k)
        block[k * A.getCols() + width] = lowDigits[i];
  }
}

} // namespace

int bosebushcheck(int q, int p, int ncol) {
  if (p != 2)
    throw std::runtime_error("This version of Bose and Bush needs q=2^n for some n.\n");
  if (ncol > 2 * std::int64_t{q} + 1) {
    std::ostringstream msg;
    msg << "The Bose-Bush construction needs ncol <= 2q+1.\n"
        << "Can't have ncol = " << ncol << " with q = " << q << ".\n";
    throw std::runtime_error(msg.str());
  }
  if (ncol == 2 * std::int64_t{q} + 1) {
    oaprintf("\nWarning: The Bose-Bush construction with ncol = 2q+1\n");
    oaprintf("has a defect.  While it is still an OA(2q^2,2q+1,q,2),\n");
    oaprintf("there exist some pairs of rows that agree in three columns.\n\n\n");
  }
  return 1;
}

int bosebush(GF &gf, matrix<int> &A, int ncol) {
  // A field of odd order has odd characteristic and is refused by the check,
  // so s = Q/2 is exact whenever the array is written.
  const int s = gf.q / 2;
  if (bosebushcheck(s, gf.p, ncol) != 1)
    return 0;
  writeBoseBush(gf, s, 2, A, ncol);
  return 1;
}

int bosebushlcheck(int q, int p, int lam, int ncol) {
  if (primes::isprime(static_cast<unsigned int>(p)) == 0)
    throw std::runtime_error("Bose Bush routine given a nonprime.\n");
  const std::int64_t width = std::int64_t{lam} * q;
  if (ncol > width + 1) {
    std::ostringstream msg;
    msg << "The Bose-Bush construction needs ncol <= lambda*q+1.\n"
        << "Can't have ncol = " << ncol << " with lam = " << lam << "\n"
        << "and q = " << q << ".\n";
    throw std::runtime_error(msg.str());
  }
  if (ncol == width + 1) {
    oaprintf("\nWarning: The Bose-Bush construction with ncol = lambda*q+1\n");
    oaprintf("has a defect.  While it is still an OA(lambda*q^2,lambda*q+1,q,2),\n");
    oaprintf("it may have worse coincidence properties than\n");
    oaprintf("OA(lambda*q^2,lambda*q+1,q,2).\n");
  }
  return 1;
}

int bosebushl(GF &gf, int lam, matrix<int> &A, int ncol) {
  if (lam < 1 || gf.q % lam != 0) {
    std::ostringstream msg;
    msg << "The Bose-Bush construction needs lambda >= 1 dividing the field order; had lambda = " << lam
        << " and field order " << gf.q << ".\n";
    throw std::runtime_error(msg.str());
  }
  const int s = gf.q / lam;
  if (bosebushlcheck(s, gf.p, lam, ncol) != 1)
    return 0;
  writeBoseBush(gf, s, lam, A, ncol);
  return 1;
}

} // namespace oaconstruct
} // namespace oalib
