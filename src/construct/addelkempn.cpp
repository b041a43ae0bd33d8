// OA(2q^akn) of Addelman and Kempthorne: the check of its arguments, the
// families of columns of the run vector in column order, and the
// construction itself, whose rows come from the writer shared by all three
// Addelman-Kempthorne constructions (akwriter.h).  BM_addelkempn in
// bench/bench_addelkemp.cpp times it against writing the same cells.
#include "construct/addelkempn.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "base/saturate.h"
#include "construct/detail/akplan.h"
#include "construct/detail/akwriter.h"

namespace oalib {
namespace oaaddelkemp {

int addelkempncheck(int q, int p, int akn, int ncol) {
  if (akn < 2) {
    std::ostringstream msg;
    msg << "This Addelman-Kempthorne OA(2q^n,ncol,q,2) is only available for n >= 2.  n = " << akn
        << " was requested.\n";
    throw std::runtime_error(msg.str());
  }
  if (p == 2 && q > 4)
    throw std::runtime_error("This Addelman-Kempthorne OA(2q^n,ncol,q,2) is only available for odd prime powers q "
                             "and for even prime \n powers q<=4. \n");
  // The bound 2(q^akn - 1)/(q - 1) divides by q - 1; q = 1 has no field.
  if (q == 1)
    throw std::runtime_error("Field with 1 element was requested. \n");
  // (q^akn - 1)/(q - 1) = 1 + q + ... + q^(akn-1) is exact for every q != 1.
  // A saturated power keeps its sign and leaves a quotient far beyond the
  // int range, so the comparison with ncol stays right.
  const std::int64_t power = ipowSaturated(q, akn);
  const std::int64_t bound = mulSaturated(2, (power - 1) / (std::int64_t{q} - 1));
  if (ncol >= bound) {
    std::ostringstream msg;
    msg << "The Addelman-Kempthorne construction needs ncol <= 2(q^n-1)(q-1) -1. Can't have ncol = " << ncol
        << " with n=" << akn << " and q = " << q << "\n";
    throw std::runtime_error(msg.str());
  }
  return 1;
}

namespace detail {

namespace {

void addFamily(std::vector<Family> &families, bool quadratic, std::uint64_t bits, int first) {
  Family family{quadratic, -1, {}};
  for (int u = first; bits != 0; ++u, bits >>= 1)
    if (bits & 1u) {
      if (family.f < 0)
        family.f = u;
      else
        family.w.push_back(u);
    }
  families.push_back(family);
}

} // namespace

// The families after the lone column x0, in column order, until needed
// columns are covered.  2 <= akn < 64: q^akn rows exist.
std::vector<Family> enumerateFamilies(int q, int akn, int needed) {
  std::vector<Family> families;
  std::int64_t columns = 0;
  const auto count = [&](std::int64_t width) { columns += std::min<std::int64_t>(width, needed); };
  // Linear forms: the positions of the set bits of v (bit u for x_u).
  for (std::uint64_t v = 2; v >> akn == 0 && columns < needed; ++v) {
    addFamily(families, false, v, 0);
    count(ipowSaturated(q - 1, static_cast<int>(families.back().w.size())));
  }
  // Quadratic forms: bit u-1 of v for x_u, u >= 1.
  for (std::uint64_t v = 1; v >> (akn - 1) == 0 && columns < needed; ++v) {
    addFamily(families, true, v, 1);
    count(mulSaturated(q, ipowSaturated(q - 1, static_cast<int>(families.back().w.size()))));
  }
  return families;
}

} // namespace detail

int addelkempn(GF &gf, int akn, matrix<int> &A, int ncol) {
  if (addelkempncheck(gf.q, gf.p, akn, ncol) != 1)
    return 0;
  return addelkemprows(gf, akn, A, ncol, false);
}

} // namespace oaaddelkemp
} // namespace oalib
