// Products of designs for parts of the levels (mixed/product.h): the
// prime product, one design per prime for the prime-power parts of the
// levels, and the split product, which splits only some composite factors
// by a prime part.  Each factor's columns are merged back into one; every
// t columns of a product fall into at most t columns of each part, so the
// product keeps the strength of its parts.
#include <algorithm>
#include <numeric>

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
    label.insert(label.end(), parts[i].factor.begin(), parts[i].factor.end());
  }
  for (int f = 0; f < k; ++f) {
    std::vector<int> cols;
    for (std::size_t j = 0; j < label.size(); ++j)
      if (label[j] == f)
        cols.push_back(static_cast<int>(j));
    if (cols.size() < 2)
      continue;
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

Planner::Part Planner::partFor(std::vector<std::pair<int, int>> sub) {
  std::stable_sort(sub.begin(), sub.end(),
                   [](const std::pair<int, int> &a, const std::pair<int, int> &b) { return a.first < b.first; });
  Request r;
  Part part;
  for (const auto &entry : sub) {
    r.push_back(entry.first);
    part.factor.push_back(entry.second);
  }
  part.node = best(r, 0);
  return part;
}

void Planner::primeProduct(Search &s) {
  const std::vector<int> ps = primesOf(s.R);
  if (ps.size() < 2)
    return;
  const int k = static_cast<int>(s.R.size());
  std::vector<Part> parts;
  std::int64_t runs = 1;
  bool everyFactorEveryPrime = ps.size() == 2;
  for (int p : ps) {
    std::vector<std::pair<int, int>> sub; // (part, factor)
    for (int i = 0; i < k; ++i)
      for (const auto &pp : primes::primeParts(s.R[i]))
        if (pp.first == p)
          sub.emplace_back(pp.second, i);
    everyFactorEveryPrime = everyFactorEveryPrime && static_cast<int>(sub.size()) == k;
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
      std::any_of(s.R.begin(), s.R.end(), [](int f) { return primes::primeParts(f).size() > 1; }))
    methods.push_back(text::primePartsMerged());
  const int t0 = t;
  offer(s, {runs, productText(everyFactorEveryPrime ? "level product of " : "direct product of ", parts), methods,
            [parts, k, everyFactorEveryPrime, t0] {
              if (!everyFactorEveryPrime)
                return mergedProduct(parts, k, t0);
              // Each part's design with its columns in factor order.
              std::vector<mixed::MixedArray> designs;
              for (const Part &part : parts) {
                std::vector<int> order(part.factor.size());
                std::iota(order.begin(), order.end(), 0);
                std::stable_sort(order.begin(), order.end(),
                                 [&part](int a, int b) { return part.factor[a] < part.factor[b]; });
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
// are split does not matter, so only their numbers are enumerated.
void Planner::splitProduct(Search &s) {
  const int k = static_cast<int>(s.R.size());
  for (int p : primesOf(s.R)) {
    // Runs of equal levels in R: (first index, count), composite ones with
    // a p-part and powers of p apart.
    std::vector<std::pair<int, int>> groups, whole;
    for (int i = 0; i < k;) {
      int j = i;
      while (j < k && s.R[j] == s.R[i])
        ++j;
      const auto parts = primes::primeParts(s.R[i]);
      const bool hasP =
          std::any_of(parts.begin(), parts.end(), [p](const std::pair<int, int> &pp) { return pp.first == p; });
      if (hasP && parts.size() > 1)
        groups.emplace_back(i, j - i);
      else if (hasP)
        whole.emplace_back(i, j - i);
      i = j;
    }
    if (groups.empty())
      continue;
    // Every choice of how many of each group to split (up to 3: splitting
    // many comes near the prime product) and whether to move each power of
    // p whole: the choices as one mixed-radix number, at most 64 of them.
    std::vector<std::pair<int, int>> choices = groups;
    choices.insert(choices.end(), whole.begin(), whole.end());
    std::vector<int> options;
    std::int64_t combinations = 1;
    for (std::size_t g = 0; g < choices.size(); ++g) {
      options.push_back(g < groups.size() ? std::min(choices[g].second, 3) + 1 : 2);
      combinations = mulSaturated(combinations, options.back());
    }
    if (combinations > 64)
      continue;
    for (std::int64_t code = 1; code < combinations; ++code) {
      std::vector<int> count(choices.size());
      std::int64_t rest = code;
      bool splits = false;
      for (std::size_t g = 0; g < choices.size(); ++g) {
        const int option = static_cast<int>(rest % options[g]);
        rest /= options[g];
        count[g] = g < groups.size() ? option : option * choices[g].second;
        splits = splits || (g < groups.size() && count[g] > 0);
      }
      if (!splits)
        continue;
      std::vector<std::pair<int, int>> first, second; // (level, factor)
      std::vector<char> placed(static_cast<std::size_t>(k), 0);
      for (std::size_t g = 0; g < choices.size(); ++g)
        for (int i = choices[g].first; i < choices[g].first + count[g]; ++i) {
          placed[i] = 1;
          int part = 1;
          for (const auto &pp : primes::primeParts(s.R[i]))
            if (pp.first == p)
              part = pp.second;
          first.emplace_back(part, i);
          if (part != s.R[i])
            second.emplace_back(s.R[i] / part, i);
        }
      for (int i = 0; i < k; ++i)
        if (!placed[i])
          second.emplace_back(s.R[i], i);
      if (second.empty() || mulSaturated(fewestRuns(first), fewestRuns(second)) > bound(s))
        continue;
      const std::vector<Part> parts = {partFor(first), partFor(second)};
      if (!parts[0].node || !parts[1].node)
        continue;
      const std::int64_t runs = mulSaturated(parts[0].node->runs, parts[1].node->runs);
      if (runs > bound(s))
        continue;
      int split = 0;
      for (std::size_t g = 0; g < groups.size(); ++g)
        split += count[g];
      const int t0 = t;
      offer(s, {runs, productText("direct product of ", parts), {text::splitFactors(split, p)},
                [parts, k, t0] { return mergedProduct(parts, k, t0); }});
    }
  }
}

} // namespace plan
} // namespace select
} // namespace oalib
