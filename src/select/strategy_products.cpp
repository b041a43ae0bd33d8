// Products of designs for parts of the levels (mixed/product.h): the
// prime product, one design per prime for the prime-power parts of the
// levels, and the split product, which splits only some composite factors
// by a prime part.  Each factor's columns are merged back into one; every
// t columns of a product fall into at most t columns of each part, so the
// product keeps the strength of its parts.
#include <algorithm>
#include <numeric>

#include "base/cancel.h"
#include "base/saturate.h"
#include "galois/primes.h"
#include "mixed/merge.h"
#include "mixed/product.h"
#include "select/planner.h"
#include "select/plantext.h"

namespace oalib {
namespace select {
namespace plan {

namespace {

// The part of level p in s: p^e when p^e divides s exactly, 1 when p does not divide s.
int primePart(int s, int p) {
  for (const auto &pp : primes::primeParts(s))
    if (pp.first == p)
      return pp.second;
  return 1;
}

template <class P> std::string productText(const char *kind, const std::vector<P> &parts) {
  std::vector<std::string> texts;
  for (const P &part : parts)
    texts.push_back(text::summary(part.node->base, part.node->methods));
  return text::product(kind, texts);
}

// The direct product of the parts' designs, the columns of each of the k
// factors merged into one (strength t kept: every t columns of a product
// fall into at most t columns of each part), in factor order.
template <class P> mixed::MixedArray mergedProduct(const std::vector<P> &parts, int k, int t) {
  mixed::MixedArray m;
  std::vector<int> label;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const mixed::MixedArray design = parts[i].node->build();
    m = i == 0 ? design : mixed::directProduct(m, design);
    const std::vector<int> factor = parts[i].factor();
    label.insert(label.end(), factor.begin(), factor.end());
  }
  for (int f = 0; f < k; ++f) {
    std::vector<int> cols;
    for (std::size_t j = 0; j < label.size(); ++j)
      if (label[j] == f)
        cols.push_back(static_cast<int>(j));
    if (cols.size() < 2)
      continue;
    pollCancel();
    m = mixed::mergeColumns(m, cols, t);
    for (std::size_t j = cols.size(); j-- > 1;)
      label.erase(label.begin() + cols[j]);
  }
  std::vector<int> order(static_cast<std::size_t>(k));
  for (int f = 0; f < k; ++f)
    order[f] = static_cast<int>(std::find(label.begin(), label.end(), f) - label.begin());
  return mixed::selectColumns(m, order);
}

} // namespace

std::vector<int> Planner::Part::factor() const {
  std::vector<int> out;
  for (const Segment &g : segments)
    for (std::int64_t i = 0; i < g.count; ++i)
      out.push_back(static_cast<int>(g.first + i));
  return out;
}

Planner::Part Planner::partFor(std::vector<Segment> sub) {
  std::stable_sort(sub.begin(), sub.end(), [](const Segment &a, const Segment &b) { return a.level < b.level; });
  Request r;
  for (const Segment &g : sub)
    if (!r.empty() && r.back().first == g.level)
      r.back().second += g.count;
    else
      r.emplace_back(g.level, g.count);
  Part part{best(r, 0), std::move(sub)};
  return part;
}

void Planner::primeProduct(Search &s) {
  const std::vector<int> ps = primesOf(s.R);
  if (ps.size() < 2)
    return;
  const std::int64_t k = factors(s.R);
  std::vector<Part> parts;
  std::int64_t runs = 1;
  bool everyFactorEveryPrime = ps.size() == 2;
  for (int p : ps) {
    std::vector<Segment> sub; // the p-parts, in factor order
    std::int64_t first = 0, count = 0;
    for (const auto &level : s.R) {
      const int part = primePart(level.first, p);
      if (part > 1) {
        sub.push_back({part, first, level.second});
        count += level.second;
      }
      first += level.second;
    }
    everyFactorEveryPrime = everyFactorEveryPrime && count == k;
    Part part = partFor(sub);
    if (!part.node)
      return;
    runs = mulSaturated(runs, part.node->runs);
    parts.push_back(part);
  }
  if (runs > bound(s))
    return;
  std::vector<std::string> methods;
  if (!everyFactorEveryPrime &&
      std::any_of(s.R.begin(), s.R.end(), [](const std::pair<int, std::int64_t> &level) {
        return primes::primeParts(level.first).size() > 1;
      }))
    methods.push_back(text::primePartsMerged());
  const int t0 = t, k0 = static_cast<int>(k);
  offer(s, {runs, productText(everyFactorEveryPrime ? "level product of " : "direct product of ", parts), methods,
            [parts, k0, everyFactorEveryPrime, t0] {
              if (!everyFactorEveryPrime)
                return mergedProduct(parts, k0, t0);
              // Each part's design with its columns in factor order.
              std::vector<mixed::MixedArray> designs;
              for (const Part &part : parts) {
                const std::vector<int> factor = part.factor();
                std::vector<int> order(factor.size());
                std::iota(order.begin(), order.end(), 0);
                std::stable_sort(order.begin(), order.end(), [&factor](int a, int b) { return factor[a] < factor[b]; });
                designs.push_back(mixed::selectColumns(part.node->build(), order));
              }
              return mixed::levelProduct(designs[0], designs[1]);
            }});
}

// A product that splits only some factors: for a prime p, the p-parts of
// some factors with another prime as well (and some of the powers of p
// among the factors whole) make one design, the rest of every factor the
// other; in their direct product each split factor's two columns are
// merged back into one.  OA(36, 6^2 3^3) is OA(2, 2^1) times
// OA(18, 6^1 3^4) with one 6 split, where the prime product of
// OA(4, 2^2) and OA(18, 3^5) has 72 runs.  Which factors of equal level
// are split does not matter, so only their numbers are enumerated: the
// first factors of each level.
void Planner::splitProduct(Search &s) {
  for (int p : primesOf(s.R)) {
    // The levels of R as (first factor, count, index in R), composite ones
    // with a p-part and powers of p apart.
    struct Group {
      std::int64_t first, count;
      std::size_t level;
    };
    std::vector<Group> groups, whole;
    std::int64_t first = 0;
    for (std::size_t d = 0; d < s.R.size(); ++d) {
      const auto parts = primes::primeParts(s.R[d].first);
      const bool hasP =
          std::any_of(parts.begin(), parts.end(), [p](const std::pair<int, int> &pp) { return pp.first == p; });
      if (hasP && parts.size() > 1)
        groups.push_back({first, s.R[d].second, d});
      else if (hasP)
        whole.push_back({first, s.R[d].second, d});
      first += s.R[d].second;
    }
    if (groups.empty())
      continue;
    // Every choice of how many of each group to split (up to 3: splitting
    // many comes near the prime product) and whether to move each power of
    // p whole: the choices as one mixed-radix number, at most 64 of them.
    std::vector<Group> choices = groups;
    choices.insert(choices.end(), whole.begin(), whole.end());
    std::vector<int> options;
    std::int64_t combinations = 1;
    for (std::size_t g = 0; g < choices.size(); ++g) {
      options.push_back(g < groups.size() ? static_cast<int>(std::min<std::int64_t>(choices[g].count, 3)) + 1 : 2);
      combinations = mulSaturated(combinations, options.back());
    }
    if (combinations > 64)
      continue;
    for (std::int64_t code = 1; code < combinations; ++code) {
      pollCancel();
      std::vector<std::int64_t> count(choices.size());
      std::int64_t rest = code;
      bool splits = false;
      for (std::size_t g = 0; g < choices.size(); ++g) {
        const int option = static_cast<int>(rest % options[g]);
        rest /= options[g];
        count[g] = g < groups.size() ? option : option * choices[g].count;
        splits = splits || (g < groups.size() && count[g] > 0);
      }
      if (!splits)
        continue;
      // first: the p-parts of the chosen factors; second: the rest of
      // each, then every factor not chosen, in factor order.
      std::vector<Segment> first, second;
      std::vector<std::int64_t> placed(s.R.size(), 0);
      for (std::size_t g = 0; g < choices.size(); ++g) {
        if (count[g] == 0)
          continue;
        const int level = s.R[choices[g].level].first, part = primePart(level, p);
        placed[choices[g].level] = count[g];
        first.push_back({part, choices[g].first, count[g]});
        if (part != level)
          second.push_back({level / part, choices[g].first, count[g]});
      }
      std::int64_t at = 0;
      for (std::size_t d = 0; d < s.R.size(); ++d) {
        if (placed[d] < s.R[d].second)
          second.push_back({s.R[d].first, at + placed[d], s.R[d].second - placed[d]});
        at += s.R[d].second;
      }
      if (second.empty() || mulSaturated(fewestRuns(first), fewestRuns(second)) > bound(s))
        continue;
      const std::vector<Part> parts = {partFor(first), partFor(second)};
      if (!parts[0].node || !parts[1].node)
        continue;
      const std::int64_t runs = mulSaturated(parts[0].node->runs, parts[1].node->runs);
      if (runs > bound(s))
        continue;
      std::int64_t split = 0;
      for (std::size_t g = 0; g < groups.size(); ++g)
        split += count[g];
      const int t0 = t, k = static_cast<int>(factors(s.R));
      offer(s, {runs, productText("direct product of ", parts), {text::splitFactors(static_cast<int>(split), p)},
                [parts, k, t0] { return mergedProduct(parts, k, t0); }});
    }
  }
}

} // namespace plan
} // namespace select
} // namespace oalib
