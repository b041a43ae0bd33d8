#include "construct/bose.h"

#include <sstream>
#include <stdexcept>

#include "base/cancel.h"

namespace oalib {
namespace oaconstruct {

int bosecheck(int q, int ncol) {
  if (ncol > std::int64_t{q} + 1) {
    std::ostringstream msg;
    msg << "Bose's design must have ncol <= q+1. Had q=" << q << " and ncol=" << ncol << ".\n";
    throw std::runtime_error(msg.str());
  }
  if (ncol <= 0)
    throw std::runtime_error("Nonpositive number of columns requested for Bose's design\n");
  return 1;
}

int bose(GF &gf, matrix<int> &A, int ncol) {
  const int q = gf.q;
  if (bosecheck(q, ncol) != 1)
    return 0;
  // Row i*q + j: i, j, then j + (m-1)*i for m = 2 ... ncol-1, read from the
  // addition row of j at the products of i.  One poll per block of q rows.
  WorkMeter meter;
  for (int i = 0; i < q; ++i) {
    meter.add(static_cast<std::uint64_t>(q) * static_cast<std::uint64_t>(ncol));
    const int *times = gf.multiplication.row(static_cast<std::uint64_t>(i));
    for (int j = 0; j < q; ++j) {
      int *row = A.row(static_cast<std::uint64_t>(i) * q + j);
      const int *plus = gf.addition.row(static_cast<std::uint64_t>(j));
      row[0] = i;
      if (ncol >= 2)
        row[1] = j;
      for (int m = 2; m < ncol; ++m)
        row[m] = plus[times[m - 1]];
    }
  }
  return 1;
}

} // namespace oaconstruct
} // namespace oalib
