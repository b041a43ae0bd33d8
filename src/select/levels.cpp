// The entry points of the level-list planner: the request checked and
// sorted, the search (select/planner.h), the design built, put back in the
// order asked for and verified by the mixed-level count.
#include "base/saturate.h"
#include "select/levels.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <sstream>
#include <stdexcept>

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

// The search for levels sorted; sortedOrder receives, for each position of
// the sorted list, the factor of levels it holds.
NodePtr search(const std::vector<int> &levels, int t, std::vector<int> &sortedOrder) {
  checkRequest(levels, t);
  sortedOrder.resize(levels.size());
  std::iota(sortedOrder.begin(), sortedOrder.end(), 0);
  std::stable_sort(sortedOrder.begin(), sortedOrder.end(), [&levels](int a, int b) { return levels[a] < levels[b]; });
  plan::Request R;
  for (int i : sortedOrder)
    R.push_back(levels[i]);
  plan::Planner planner(t);
  NodePtr node = planner.best(R, 0);
  if (!node) {
    std::int64_t full = 1;
    for (int s : R)
      full = mulSaturated(full, s);
    throw std::runtime_error(text::noPlan(mixed::levelText(R), t, full));
  }
  return node;
}

LevelPlan planOf(const plan::Node &node, const std::vector<int> &levels, int t) {
  return LevelPlan{levels, node.base, node.methods, static_cast<int>(node.runs), t};
}

} // namespace

LevelPlan planLevels(const std::vector<int> &levels, int t) {
  std::vector<int> order;
  return planOf(*search(levels, t, order), levels, t);
}

LevelDesign designLevels(const std::vector<int> &levels, int t) {
  std::vector<int> order;
  const NodePtr node = search(levels, t, order);
  const mixed::MixedArray sorted = node->build();
  std::vector<int> place(levels.size());
  for (std::size_t j = 0; j < order.size(); ++j)
    place[static_cast<std::size_t>(order[j])] = static_cast<int>(j);
  LevelDesign out{mixed::selectColumns(sorted, place), planOf(*node, levels, t)};
  if (out.design.levels != levels || static_cast<std::int64_t>(out.design.A.getRows()) != node->runs ||
      !oastrength::OA_str0_mixed(levels, out.design.A, 0) || !oastrength::OA_strt_mixed(levels, out.design.A, t, 0))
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
