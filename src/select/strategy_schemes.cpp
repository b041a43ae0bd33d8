// Developed difference schemes with their block column (Bose and Bush
// 1952): the field schemes D(Q, Q, q) for Q a higher power of q's prime,
// the tabulated schemes (D(12, 12, 4), D(20, 20, 5), D(24, 24, 4), D(6, 6,
// 3), D(12, 12, 3)) and the Kronecker sums of the ternary ones with D(3, 3, 3), and D(N, N, 2) from a zero
// column beside any listed OA(N, N-1, 2, 2), N <= 1024.  The block column
// is collapsed or expanded by a design for the factors the other columns
// do not serve (cover): strength 2.
#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "base/saturate.h"
#include "construct/registry.h"
#include "galois/primes.h"
#include "mixed/blockcolumn.h"
#include "select/arrays.h"
#include "select/planner.h"
#include "select/plantext.h"
#include "select/selector.h"

namespace oalib {
namespace select {
namespace plan {

namespace {

// The first listed OA(N, N-1, 2, 2) of order N = 4, 8, ..., 1024, or null
// when no listed construction has one; worked out once per order (it
// depends on the registry alone), under a lock, since plans may be made in
// several threads at once.
const Candidate *saturatedBinary(int N) {
  static std::mutex lock;
  static std::map<int, std::unique_ptr<Candidate>> orders;
  const std::lock_guard<std::mutex> hold(lock);
  const auto known = orders.find(N);
  if (known != orders.end())
    return known->second.get();
  std::unique_ptr<Candidate> found;
  for (const Candidate &c : candidates(N - 1, 2, 2, nullptr, N))
    if (c.runs == N) {
      found.reset(new Candidate(c));
      break;
    }
  return orders.emplace(N, std::move(found)).first->second.get();
}

} // namespace

void Planner::schemeBases(Search &s) {
  const std::vector<int> ps = primesOf(s.R);
  for (int p : ps)
    for (int E = 1;; ++E) {
      const std::int64_t q = ipowSaturated(p, E);
      if (mulSaturated(mulSaturated(q, q), p) > bound(s))
        break;
      if (!registry::fieldExists(p, E))
        continue;
      for (int m = E + 1;; ++m) {
        const std::int64_t Q = ipowSaturated(p, m), runs = mulSaturated(Q, q);
        if (runs > bound(s))
          break;
        if (!registry::fieldExists(p, m))
          continue;
        const int small = static_cast<int>(q), large = static_cast<int>(Q);
        cover(s, {runs, text::fieldScheme(Q, q), large, small, Q, [small, large](int) {
                    return mixed::addBlockColumn(arrays::fieldScheme(large, small), large, 2);
                  }});
      }
    }
  if (std::find(ps.begin(), ps.end(), 2) != ps.end())
    hadamardSchemes(s);
  for (const std::pair<int, int> &rs : arrays::tabulatedSchemes(false)) {
    const int r = rs.first, q = rs.second;
    if (std::find(ps.begin(), ps.end(), primes::primeOf(q)) == ps.end() || r * q > bound(s))
      continue;
    cover(s, {r * q, text::searchedScheme(r, q), r, q, r, [r, q](int) {
                return mixed::addBlockColumn(arrays::searchedScheme(r, q), r, 2);
              }});
  }
  if (std::find(ps.begin(), ps.end(), 3) == ps.end())
    return;
  // The tabulated D(r, r, 3) and their Kronecker sums D(3r, 3r, 3), r increasing.
  std::vector<std::pair<int, int>> orders; // (r, the tabulated base)
  for (const std::pair<int, int> &scheme : arrays::tabulatedSchemes(true))
    for (int r : {scheme.first, 3 * scheme.first})
      orders.emplace_back(r, scheme.first);
  std::sort(orders.begin(), orders.end());
  for (const std::pair<int, int> &order : orders) {
    const int r = order.first, base = order.second;
    if (3 * r > bound(s))
      break;
    cover(s, {3 * r, text::kroneckerScheme(base, r), r, 3, r,
              [r, base](int) { return mixed::addBlockColumn(arrays::ternaryScheme(r, base), r, 2); }});
  }
}

void Planner::hadamardSchemes(Search &s) {
  std::int64_t twos = 0;
  for (const auto &level : s.R)
    if (level.first == 2)
      twos = level.second;
  const std::int64_t total = factors(s.R);
  for (int N = 4; N <= 1024 && 2 * N <= bound(s); N += 4) {
    // The N two-level columns hold the two-level factors, at most N, and
    // the block column of N levels what they leave: fewer than N factors
    // (its degrees of freedom), and not every factor (cover's rules).
    if (twos == 0 || total - std::min<std::int64_t>(twos, N) >= N)
      continue;
    const Candidate *known = saturatedBinary(N);
    if (!known)
      continue;
    const Candidate c = *known;
    cover(s, {2 * N, text::zeroColumnScheme(N, registry::describe(*registry::find(c.construction), c.int1)), N, 2, N,
              [c, N](int) { return mixed::addBlockColumn(arrays::zeroColumnScheme(c, N), N, 2); }});
  }
}

} // namespace plan
} // namespace select
} // namespace oalib
