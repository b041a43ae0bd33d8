#include "base/saturate.h"
#include "select/planner.h"

#include <algorithm>
#include <climits>

#include "construct/registry.h"
#include "galois/primes.h"

namespace oalib {
namespace select {
namespace plan {

NodePtr Planner::best(const Request &R, std::int64_t limit) {
  const auto key = std::make_pair(R, limit);
  const auto known = memo.find(key);
  if (known != memo.end())
    return known->second;
  Search s{R, limit, nullptr};
  ++depth;
  fullFactorial(s);
  symmetricBases(s);
  primeProduct(s);
  if (t <= 2) {
    blockBases(s);
    schemeBases(s);
    groupedHadamardBases(s);
  }
  // Last, so that it serves only where it saves runs; and only for the
  // list asked for: within the parts its choices multiply the search.
  if (depth == 1)
    splitProduct(s);
  --depth;
  memo[key] = s.found;
  return s.found;
}

std::int64_t Planner::bound(const Search &s) {
  std::int64_t b = s.limit > 0 ? s.limit : INT_MAX;
  if (s.found)
    b = std::min(b, s.found->runs - 1);
  return b;
}

void Planner::offer(Search &s, Node node) {
  if (node.runs <= bound(s) && (s.limit == 0 || s.limit % node.runs == 0))
    s.found = std::make_shared<Node>(std::move(node));
}

int Planner::expansionWidth(int p, int E) const {
  if (t > 2 || E < 2)
    return 1;
  for (int m = 1; m < E; ++m)
    if (!registry::fieldExists(p, m))
      return 1;
  return static_cast<int>((ipowSaturated(p, E) - 1) / (p - 1));
}

std::vector<int> Planner::primesOf(const Request &R) {
  std::vector<int> ps;
  for (int f : R)
    for (const auto &part : primes::primeParts(f))
      ps.push_back(part.first);
  std::sort(ps.begin(), ps.end());
  ps.erase(std::unique(ps.begin(), ps.end()), ps.end());
  return ps;
}

std::int64_t Planner::fewestRuns(const std::vector<std::pair<int, int>> &sub) const {
  if (t < 2 || sub.size() < 2)
    return sub.empty() ? 1 : sub[0].first;
  std::int64_t degrees = 1, top = 0, next = 0;
  for (const auto &entry : sub) {
    degrees += entry.first - 1;
    if (entry.first > top) {
      next = top;
      top = entry.first;
    } else if (entry.first > next) {
      next = entry.first;
    }
  }
  return std::max(degrees, top * next);
}

bool Planner::mayHold(const Request &R, std::int64_t r) {
  if (R.size() == 1)
    return r % R[0] == 0;
  // Over the distinct levels: s^2 must divide r for a level held twice.
  std::int64_t degrees = 1;
  for (std::size_t i = 0; i < R.size();) {
    std::size_t j = i;
    while (j < R.size() && R[j] == R[i])
      ++j;
    degrees += static_cast<std::int64_t>(j - i) * (R[i] - 1);
    if (j - i > 1 && r % (std::int64_t{R[i]} * R[i]) != 0)
      return false;
    for (std::size_t l = j; l < R.size();) {
      if (r % (std::int64_t{R[i]} * R[l]) != 0)
        return false;
      const int level = R[l];
      while (l < R.size() && R[l] == level)
        ++l;
    }
    i = j;
  }
  return degrees <= r;
}

} // namespace plan
} // namespace select
} // namespace oalib
