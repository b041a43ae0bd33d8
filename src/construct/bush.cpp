#include "construct/bush.h"

#include <cstdint>
#include <sstream>
#include <stdexcept>

#include "base/cancel.h"
#include "base/console.h"
#include "galois/primes.h"

namespace oalib {
namespace oaconstruct {

int itopoly(int n, int q, int d, std::vector<int> &coef) {
  if (q == 0)
    throw std::runtime_error("itopoly needs a nonzero base q.\n");
  if (d >= 0 && coef.size() < static_cast<std::size_t>(d) + 1)
    coef.resize(static_cast<std::size_t>(d) + 1);
  // 64 bits so that INT_MIN / -1 stays defined.
  std::int64_t value = n;
  for (int k = 0; k <= d; ++k) {
    coef[k] = static_cast<int>(value % q);
    value /= q;
  }
  return 0;
}

int polyeval(GF &gf, int d, std::vector<int> &poly, int arg, int *value) {
  const int q = gf.q;
  if (d >= 0) {
    if (poly.size() < static_cast<std::size_t>(d) + 1)
      throw std::runtime_error("polyeval needs d+1 coefficients.\n");
    bool codes = arg >= 0 && arg < q;
    for (int k = 0; k <= d && codes; ++k)
      codes = poly[k] >= 0 && poly[k] < q;
    if (!codes)
      throw std::runtime_error("polyeval needs the argument and the coefficients to be elements of GF(q).\n");
  }
  // Horner's rule over GF(q).
  int sum = 0;
  for (int k = d; k >= 0; --k)
    sum = gf.addition(gf.multiplication(sum, arg), poly[k]);
  *value = sum;
  return 0;
}

int bushcheck(int q, int str, int ncol) {
  if (ncol > std::int64_t{q} + 1) {
    std::ostringstream msg;
    msg << "Bush designs require ncol <= q+1. Cannot have q = " << q << " and ncol = " << ncol << ".\n";
    throw std::runtime_error(msg.str());
  }
  if (ncol < str) {
    std::ostringstream msg;
    msg << "It doesn't make sense to have an array of strength " << str << " with only " << ncol
        << "columns.\n";
    throw std::runtime_error(msg.str());
  }
  if (str > q) {
    oaprintf("Bush's (1952) theorem has a condition t<q where t\n");
    oaprintf("is the strength of the array and q is the number of symbols.\n");
    oaprintf("Here we have t = %d and q = %d.  The array may still\n", str, q);
    oaprintf("be useful, but a full factorial would have at least as\n");
    oaprintf("many columns.\n");
  }
  return 1;
}

int bush(GF &gf, matrix<int> &A, int str, int ncol) {
  const int q = gf.q;
  if (bushcheck(q, str, ncol) != 1)
    return 0;
  if (str <= 0) {
    std::ostringstream msg;
    msg << "Bush designs need a positive strength; had str = " << str << ".\n";
    throw std::runtime_error(msg.str());
  }
  // bushcheck leaves 1 <= str <= ncol <= q + 1, so the evaluation points
  // 0 ... ncol-2 are elements of GF(q).
  const int N = primes::ipow(q, str);
  const int points = ncol - 1;

  // Run r = c0 + q*h, where the digits c1 ... c(str-1) of h are the higher
  // coefficients.  level row k holds, at each point x, the value of
  // c_k + c_(k+1) x + ... + c_(str-1) x^(str-1-k); row str is zero.  A run's
  // value at x is then higher[x] + c0 with higher[x] = x * level(1, x), so
  // the q runs of a block cost one addition lookup per cell.
  std::vector<int> digit(str, 0);
  std::vector<int> level((str + 1) * static_cast<std::size_t>(points), 0);
  std::vector<int> higher(points, 0);
  auto levelRow = [&](int k) { return level.data() + static_cast<std::size_t>(k) * points; };

  WorkMeter meter; // one poll per block of q runs
  for (int r = 0; r < N; r += q) {
    meter.add(static_cast<std::uint64_t>(q) * static_cast<std::uint64_t>(ncol));
    if (r > 0) {
      // Next h: add one to the digits c1, c2, ... with carry, then refresh
      // the levels from the highest changed digit down.
      int top = 1;
      while (top < str - 1 && digit[top] == q - 1)
        digit[top++] = 0;
      ++digit[top];
      for (int k = top; k >= 1; --k) {
        const int *above = levelRow(k + 1);
        int *here = levelRow(k);
        const int *plus = gf.addition.row(digit[k]);
        for (int x = 0; x < points; ++x)
          here[x] = plus[gf.multiplication(above[x], x)];
      }
      const int *first = levelRow(1);
      for (int x = 0; x < points; ++x)
        higher[x] = gf.multiplication(first[x], x);
    }
    const int lead = digit[str - 1];
    for (int c0 = 0; c0 < q; ++c0) {
      int *row = A.row(static_cast<std::uint64_t>(r) + c0);
      const int *plus = gf.addition.row(c0);
      row[0] = str == 1 ? c0 : lead;
      for (int x = 0; x < points; ++x)
        row[x + 1] = plus[higher[x]];
    }
  }
  return 1;
}

} // namespace oaconstruct
} // namespace oalib
