// The entry points of the level-list planner: the request checked and
// sorted, the search (select/planner.h), the design built, put back in the
// order asked for and verified by the mixed-level count.
#include "select/levels.h"

#include <algorithm>
#include <climits>
#include <map>
#include <cstdint>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "base/saturate.h"
#include "galois/primes.h"
#include "select/planner.h"
#include "select/plantext.h"
#include "strength/mixed.h"

namespace oalib {
namespace select {

namespace {

using plan::NodePtr;
using text::str;

void checkRequest(const std::vector<int> &levels, int t) {
  if (levels.empty())
    throw std::invalid_argument("A design needs at least 1 factor; no levels were given.");
  for (int s : levels)
    if (s < 2)
      throw std::invalid_argument("Every factor needs at least 2 levels; " + str(s) + " was asked for.");
  const int k = static_cast<int>(levels.size());
  if (t < 1 || t > k)
    throw std::invalid_argument("The strength must lie between 1 and the number of factors, " + str(k) + "; t = " +
                                str(t) + " was asked for.");
}

// The distinct levels of the list with their counts; equal neighbours are
// counted without a lookup, so that a long list of few levels costs one pass.
plan::Request requestOf(const std::vector<int> &levels) {
  std::map<int, std::int64_t> counts;
  for (std::size_t i = 0; i < levels.size();) {
    std::size_t j = i;
    while (j < levels.size() && levels[j] == levels[i])
      ++j;
    counts[levels[i]] += static_cast<std::int64_t>(j - i);
    i = j;
  }
  return plan::Request(counts.begin(), counts.end());
}

NodePtr search(int t, const plan::Request &R) {
  NodePtr node = plan::planRequest(R, t);
  if (!node) {
    std::int64_t full = 1;
    for (const auto &level : R)
      full = mulSaturated(
          full, ipowSaturated(level.first, static_cast<int>(std::min<std::int64_t>(level.second, INT_MAX))));
    throw std::runtime_error(text::noPlan(plan::levelText(R), t, full));
  }
  return node;
}

LevelPlan planOf(const plan::Node &node, const std::vector<int> &levels, int t) {
  return LevelPlan{levels, node.base, node.methods, static_cast<int>(node.runs), t};
}

} // namespace

LevelPlan planLevels(const std::vector<int> &levels, int t) {
  checkRequest(levels, t);
  return planOf(*search(t, requestOf(levels)), levels, t);
}

LevelDesign designLevels(const std::vector<int> &levels, int t) {
  checkRequest(levels, t);
  const plan::Request R = requestOf(levels);
  const NodePtr node = search(t, R);
  mixed::MixedArray sorted = node->build();
  // Factor i sits at place[i] of the sorted list (equal levels in their order).
  std::map<int, int> next;
  int at = 0;
  for (const auto &level : R) {
    next[level.first] = at;
    at += static_cast<int>(level.second);
  }
  std::vector<int> place(levels.size());
  bool inOrder = true;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    place[i] = next[levels[i]]++;
    inOrder = inOrder && place[i] == static_cast<int>(i);
  }
  LevelDesign out{inOrder ? std::move(sorted) : mixed::selectColumns(sorted, place), planOf(*node, levels, t)};
  // A registered construction's columns have its strength (as on the
  // symmetric path); every other design is counted.
  if (out.design.levels != levels || static_cast<std::int64_t>(out.design.A.getRows()) != node->runs ||
      !oastrength::OA_str0_mixed(levels, out.design.A, 0) ||
      (!node->registered && !oastrength::OA_strt_mixed(levels, out.design.A, t, 0)))
    throw std::logic_error("Internal error: the design built for the levels " + mixed::levelText(levels) + " by " +
                           text::summary(node->base, node->methods) + " fails its strength " + str(t) + " check.");
  return out;
}

std::string planText(const LevelPlan &plan) {
  std::ostringstream text;
  text << "OA(" << plan.runs << ", " << mixed::levelText(plan.levels) << "), strength " << plan.strength << "\n";
  text << "base: " << plan.base << "\n";
  for (const std::string &m : plan.methods)
    text << "then: " << m << "\n";
  return text.str();
}

} // namespace select
} // namespace oalib
