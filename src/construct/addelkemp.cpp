#include "construct/addelkemp.h"
#include "construct/detail/akwriter.h"

#include <cstdint>
#include <sstream>
#include <stdexcept>

#include "base/console.h"

namespace oalib {
namespace oaconstruct {

int addelkempcheck(int q, int p, int ncol) {
  if (p == 2 && q > 4) {
    std::ostringstream msg;
    msg << "This Addelman-Kempthorne OA(2q^2,ncol,q,2) is only\n"
        << "available for odd prime powers q and for even prime\n"
        << "powers q<=4.  q=" << q << " is not available, but a\n"
        << "Bose Bush construction exists for that design.\n";
    throw std::runtime_error(msg.str());
  }
  const std::int64_t most = 2 * std::int64_t{q} + 1;
  if (ncol > most) {
    std::ostringstream msg;
    msg << "The Addelman-Kempthorne construction needs ncol <= 2q+1.\n"
        << "Can't have ncol = " << ncol << " with q = " << q << ".\n";
    throw std::runtime_error(msg.str());
  }
  if (ncol == most)
    oaprintf("\nWarning: The Addelman-Kempthorne construction with ncol = 2q+1\n"
             "has a defect.  While it is still an OA(2q^2,2q+1,q,2),\n"
             "there exist some pairs of rows that agree in three columns.\n"
             "The final column in the array is involved in all of these\n"
             "triple coincidences.\n");
  return 1;
}

// Row i*q + j of the first half holds j, i + u*j, i^2 + t*i + j and i: the
// forms of (x0, x1) = (i, j) with x0 moved to the end.
int addelkemp(GF &gf, matrix<int> &A, int ncol) {
  if (addelkempcheck(gf.q, gf.p, ncol) != 1)
    return 0;
  return oaaddelkemp::addelkemprows(gf, 2, A, ncol, true);
}

} // namespace oaconstruct
} // namespace oalib
