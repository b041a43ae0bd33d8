#include "construct/addelkemp3.h"
#include "construct/detail/akwriter.h"

#include <cstdint>
#include <sstream>
#include <stdexcept>

namespace oalib {
namespace oaaddelkemp {

int addelkemp3check(int q, int p, int ncol) {
  if (p == 2 && q > 4)
    throw std::runtime_error("This Addelman-Kempthorne OA(2q^3,ncol,q,2) is only \n available for odd prime powers q "
                             "and for even prime \n powers q<=4.\n");
  if (q == 8)
    throw std::runtime_error("This Addelman-Kempthorne OA(2*8^3,ncol,8,2) is experimental and not yet working.");
  if (ncol > (2 * std::int64_t{q} + 2) * q + 1) {
    std::ostringstream msg;
    msg << "The Addelman-Kempthorne (n=3) construction needs ncol <= 2q^2+2q+1. Can't have ncol = " << ncol
        << " with q = " << q << "\n";
    throw std::runtime_error(msg.str());
  }
  return 1;
}

// Row i*q^2 + j*q + k of the first half holds the linear forms in j and k
// with i, the quadratic forms i^2 + s*i + (j, k, j + t*k), and i last: the
// forms of (x0, x1, x2) = (i, j, k) with x0 moved to the end.
int addelkemp3(GF &gf, matrix<int> &A, int ncol) {
  if (addelkemp3check(gf.q, gf.p, ncol) != 1)
    return 0;
  return addelkemprows(gf, 3, A, ncol, true);
}

} // namespace oaaddelkemp
} // namespace oalib
