#include "construct/bushext.h"

#include <climits>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "base/cancel.h"
#include "base/saturate.h"

namespace oalib {
namespace oaconstruct {

int bushextcheck(const GF &gf, int ncol) {
  const int q = gf.q;
  if (gf.p != 2) {
    std::ostringstream msg;
    msg << "Bush's extension to q+2 columns needs q a power of 2. Had q=" << q << ".\n";
    throw std::runtime_error(msg.str());
  }
  if (ipowSaturated(q, 3) > INT_MAX) {
    std::ostringstream msg;
    msg << "Extended Bush designs have q^3 rows; q=" << q << " gives more than the largest int (2147483647) can count.\n";
    throw std::runtime_error(msg.str());
  }
  if (ncol > std::int64_t{q} + 2) {
    std::ostringstream msg;
    msg << "Extended Bush designs must have ncol <= q+2. Had q=" << q << " and ncol=" << ncol << ".\n";
    throw std::runtime_error(msg.str());
  }
  if (ncol < 3) {
    std::ostringstream msg;
    msg << "It doesn't make sense to have an array of strength 3 with only " << ncol << " columns.\n";
    throw std::runtime_error(msg.str());
  }
  return 1;
}

int bushext(const GF &gf, matrix<int> &A, int ncol) {
  if (bushextcheck(gf, ncol) != 1)
    return 0;
  const int q = gf.q;
  // Columns 1 ... points are the evaluation points 0 ... points-1.
  const int points = ncol - 1 < q ? ncol - 1 : q;
  const bool nucleus = ncol == q + 2;
  // Runs c0 + q c1 + q^2 c2: the q runs sharing (c1, c2) differ only by c0,
  // added to higher[x] = c1 x + c2 x^2.
  std::vector<int> higher(static_cast<std::size_t>(q));
  std::uint64_t r = 0;
  WorkMeter meter; // one poll per block of q runs
  for (int c2 = 0; c2 < q; ++c2)
    for (int c1 = 0; c1 < q; ++c1) {
      meter.add(static_cast<std::uint64_t>(q) * static_cast<std::uint64_t>(ncol));
      for (int x = 0; x < points; ++x)
        higher[x] = gf.multiplication(gf.addition(c1, gf.multiplication(c2, x)), x);
      for (int c0 = 0; c0 < q; ++c0, ++r) {
        int *row = A.row(r);
        const int *plus = gf.addition.row(static_cast<std::uint64_t>(c0));
        row[0] = c2;
        for (int x = 0; x < points; ++x)
          row[x + 1] = plus[higher[x]];
        if (nucleus)
          row[q + 1] = c1;
      }
    }
  return 1;
}

} // namespace oaconstruct
} // namespace oalib
