/*
 * Runs the strategies in turn on one Search holding the request, the run limit and the best node
 * so far; each strategy hands its nodes to offer(). A kept node lowers the bound, so later
 * strategies need strictly fewer runs and the order of the calls decides ties. Results, null ones
 * included, are stored under request and limit, so a part met again in a nested search costs one
 * lookup.
 */
#include "select/planner.h"

#include <algorithm>
#include <climits>

#include "base/cancel.h"
#include "base/saturate.h"
#include "construct/registry.h"
#include "galois/primes.h"

namespace oalib {
namespace select {
namespace plan {

std::int64_t factors(const Request &R) {
  std::int64_t k = 0;
  for (const auto &level : R)
    k += level.second;
  return k;
}

// The binary search needs R already sorted. Raising the count of a level present, instead of
// adding a second pair, keeps levels distinct, so equal lists give equal memo keys.
void add(Request &R, int s, std::int64_t n) {
  const auto at = std::lower_bound(R.begin(), R.end(), s,
                                   [](const std::pair<int, std::int64_t> &l, int v) { return l.first < v; });
  if (at != R.end() && at->first == s)
    at->second += n;
  else
    R.insert(at, {s, n});
}

std::vector<int> expanded(const Request &R) {
  std::vector<int> levels;
  levels.reserve(static_cast<std::size_t>(factors(R)));
  for (const auto &level : R)
    levels.insert(levels.end(), static_cast<std::size_t>(level.second), level.first);
  return levels;
}

std::string levelText(const Request &R) {
  std::string text;
  for (const auto &level : R)
    text += (text.empty() ? "" : " ") + std::to_string(level.first) + "^" + std::to_string(level.second);
  return text;
}

// A new Planner for each request: the memo key leaves out the strength, so one memo must serve a
// single t.
NodePtr planRequest(const Request &R, int t) {
  Planner planner(t);
  return planner.best(R, 0);
}

NodePtr Planner::best(const Request &R, std::int64_t limit) {
  const auto key = std::make_pair(R, limit);
  const auto known = memo.find(key);
  if (known != memo.end())
    return known->second;
  pollCancel();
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

// With limit 72, a node of 36 runs passes, while 48 is refused because 72 % 48 is 24.
void Planner::offer(Search &s, Node node) {
  if (node.runs <= bound(s) && (s.limit == 0 || s.limit % node.runs == 0))
    s.found = std::make_shared<Node>(std::move(node));
}

// For p = 2, E = 3 the width is (8 - 1) / (2 - 1) = 7, provided the fields of orders 2 and 4
// exist.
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
  for (const auto &level : R)
    for (const auto &part : primes::primeParts(level.first))
      ps.push_back(part.first);
  // unique drops only adjacent repeats, so the sort must come first: levels 4 and 6 both bring in
  // 2 and leave 2, 3.
  std::sort(ps.begin(), ps.end());
  ps.erase(std::unique(ps.begin(), ps.end()), ps.end());
  return ps;
}

std::int64_t Planner::fewestRuns(const std::vector<Segment> &sub) const {
  std::int64_t total = 0;
  for (const Segment &g : sub)
    total += g.count;
  if (t < 2 || total < 2)
    return sub.empty() ? 1 : sub[0].level;
  std::int64_t degrees = 1, top = 0, next = 0;
  for (const Segment &g : sub) {
    degrees += g.count * (g.level - 1);
    // A level equal to top goes to the second branch, so two segments of one level still give its
    // square. Levels 3, 3, 2 give max(6, 9) = 9.
    if (g.level > top) {
      next = g.count > 1 ? g.level : top;
      top = g.level;
    } else if (g.level > next) {
      next = g.level;
    }
  }
  return std::max(degrees, top * next);
}

bool Planner::mayHold(const Request &R, std::int64_t r) {
  if (factors(R) == 1)
    return r % R[0].first == 0;
  std::int64_t degrees = 1;
  for (std::size_t i = 0; i < R.size(); ++i) {
    const std::int64_t s = R[i].first;
    degrees += mulSaturated(R[i].second, s - 1);
    // The square counts only when two factors share the level: 2^1 3^7 passes at 18 runs (18
    // divides by 9 and 6, and 1 + 1 + 14 = 16 fits) but fails at 9, which 6 does not divide.
    if (R[i].second > 1 && r % (s * s) != 0)
      return false;
    for (std::size_t l = i + 1; l < R.size(); ++l)
      if (r % (s * R[l].first) != 0)
        return false;
  }
  return degrees <= r;
}

} // namespace plan
} // namespace select
} // namespace oalib
